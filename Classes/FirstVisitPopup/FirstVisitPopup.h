#pragma once

#include <string>

#include "Common/Layout.h"

namespace vantor {

/// A help picture that covers its page on every visit, until "Do not show again" is ticked. A tap closes it.
class FirstVisitPopup : public ColorLayer {
protected:
    /// The choice is stored under `key`.
    FirstVisitPopup(std::string key, std::string_view pictureName);

    static bool isTurnedOff(const std::string& key);

    Ref<Sprite> picture;

private:
    void initUI();
    void checkBoxCallback(bool selected) const;
    bool isOnLabel(Vec2 location) const { return label->boundingBox().contains(fromScene(location)); }

    void onTouchEnded(const Touch& touch) override;

    std::string key;
    Ref<Label> label;
};

class WaitingStatusPopup : public FirstVisitPopup {
public:
    WaitingStatusPopup();
    static Ref<WaitingStatusPopup> create() { return make<WaitingStatusPopup>(); }
    static bool isWanted() { return !isTurnedOff(kKey); }

private:
    static constexpr auto kKey = "isDontShowAgainWaitingStatus";
};

class CheckInPopup : public FirstVisitPopup {
public:
    CheckInPopup();
    static Ref<CheckInPopup> create() { return make<CheckInPopup>(); }
    static bool isWanted() { return !isTurnedOff(kKey); }

private:
    static constexpr auto kKey = "isDontShowAgainCheckIn";
};

}  // namespace vantor
