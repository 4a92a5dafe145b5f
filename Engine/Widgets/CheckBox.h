#pragma once

#include <functional>
#include <string>

#include "Render/Sprite.h"
#include "Widgets/Widget.h"

namespace engine {

/// A box that each tap ticks or unticks. It starts unticked, and takes the size of its background picture.
class CheckBox : public Widget {
public:
    CheckBox(const std::string& background, const std::string& tick);
    static Ref<CheckBox> create(const std::string& background, const std::string& tick) {
        return make<CheckBox>(background, tick);
    }

    bool isSelected() const { return tick_->isVisible(); }
    /// Called after each tap, with the new state.
    void setEventCallback(std::function<void(bool selected)> callback) { callback_ = std::move(callback); }

protected:
    void onPress(TouchEvent event, const Touch& touch) override;

private:
    Ref<Sprite> tick_;
    std::function<void(bool)> callback_;
};

}  // namespace engine
