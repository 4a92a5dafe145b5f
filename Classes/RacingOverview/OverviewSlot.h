#pragma once

#include <memory>

#include "Common/PhotoWindow.h"
#include "Racing/PlayerTimer.h"
#include "Racing/RaceWidgets.h"

namespace vantor {

/// One race position on the live board. Its widgets are direct children of the layer that it is made in.
class OverviewSlot {
public:
    virtual ~OverviewSlot() = default;

    Rect bounds() const { return box->boundingBox(); }
    /// Comes once all the slots are made, so that no neighbour's box covers a long name or a light.
    void addLabelsAndLights();

    void setUI(const PlayerModel* player);
    void updateTimer(const PlayerTimer& timer);
    void setFinish(float totalTime);
    void setNotFinish() { setFinished(false); }
    void runLightAnimation(bool clockwise);

protected:
    struct Style {
        std::string box;  ///< the stem of the box's pictures
        std::string disqualifiedArt;
        int nameBudget;
        float sweptShare = 1;  ///< of the box's width

        /// A slot without a photo leaves these out.
        const char* photoMask = nullptr;
        Vec2 photoCenter{};
        const char* defaultPhoto = nullptr;
        float photoScale = 1;
    };

    OverviewSlot(Node& layer, Vec2 position, Vec2 anchor, Style style);

    /// Sizes and places are in design units, from the bottom-left corner of the box.
    Ref<Label> addLabel(std::string_view text, const char* font, float size, Vec2 place);
    void addNameLabel(float size, Vec2 place);
    void addFinishedLabel(float size, Vec2 place);
    /// Adds a label that a disqualification hides, and the finish too.
    Ref<Label> addRunningLabel(std::string_view text, const char* font, float size, Vec2 place);
    /// Adds a label that a disqualification hides, but that goes on to show the total.
    Ref<Label> addResultLabel(std::string_view text, const char* font, float size, Vec2 place);

    Ref<Label> lapCounter;

private:
    virtual void addLabels() = 0;
    virtual void showTimes(const PlayerTimer& timer) = 0;
    virtual void showTotal(float /*totalTime*/) {}

    /// A finished drone's box has a look of its own.
    std::string boxPicture(bool finished) const;
    void setDq(bool disqualified);
    void setFinished(bool finished);

    Node& layer;
    const Style style;
    PhotoWindow window;
    Ref<Sprite> box;
    Ref<Sprite> disqualifiedArt;
    Ref<Label> nameLabel;
    Ref<Label> finishedLabel;
    std::vector<Ref<Label>> runningLabels;
    std::vector<Ref<Label>> resultLabels;
    LightSweep lights;
};

/// The wide box with a photo and all three lap times.
std::unique_ptr<OverviewSlot> makeLeaderSlot(Node& layer, Vec2 topCenter);
/// A box with a photo and the running lap's time; `place` is "2nd" or "3rd".
std::unique_ptr<OverviewSlot> makePodiumSlot(Node& layer, Vec2 topLeft, std::string_view place);
/// A small tile with the place as a digit and the running lap's time.
std::unique_ptr<OverviewSlot> makeTileSlot(Node& layer, Vec2 topLeft, int place);

}  // namespace vantor
