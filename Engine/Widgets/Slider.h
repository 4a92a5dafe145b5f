#pragma once

#include <functional>
#include <string>

#include "Render/Sprite.h"
#include "Widgets/Widget.h"

namespace engine {

/// A whole percentage, set by dragging a thumb along a bar or by touching the bar. It takes the bar's size.
class Slider : public Widget {
public:
    /// `progress` is shown over the bar, from its left end up to the thumb.
    Slider(const std::string& bar, const std::string& progress, const std::string& thumb);
    static Ref<Slider> create(const std::string& bar, const std::string& progress, const std::string& thumb) {
        return make<Slider>(bar, progress, thumb);
    }

    int percent() const { return percent_; }
    /// Kept within 0 to 100. It reports nothing.
    void setPercent(int percent);
    /// Called when a finger goes down, moves or lifts, whether or not that changed the percent.
    void setEventCallback(std::function<void()> callback) { callback_ = std::move(callback); }

protected:
    Rect touchBox() const override;
    void onPress(TouchEvent event, const Touch& touch) override;

private:
    Ref<Node> filled_;
    Ref<Sprite> thumb_;
    std::function<void()> callback_;
    int percent_ = 0;
    float grip_ = 0;  ///< from the thumb's centre to the finger that holds it
};

}  // namespace engine
