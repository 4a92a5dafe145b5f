#pragma once

#include <functional>

#include "Widgets/Scroller.h"

namespace engine {

/// Scrolls vertically, by drag or wheel. It opens showing the top of its content.
class ScrollView : public Scroller {
public:
    ScrollView(Size size, Size innerSize);
    static Ref<ScrollView> create(Size size, Size innerSize) { return make<ScrollView>(size, innerSize); }

    /// The parent of all that scrolls. Its y is negative while its top shows, and 0 when its bottom does.
    Node& inner() const { return *inner_; }

    void scrollToTop(double seconds) { glideTo(0, seconds); }
    void scrollToBottom(double seconds) { glideTo(range(), seconds); }

    /// Called whenever the content has moved.
    void setEventCallback(std::function<void()> callback) { callback_ = std::move(callback); }

protected:
    float range() const override { return inner_->contentSize().height - contentSize().height; }
    void onScrolled() override;
    void onRelease(float velocity) override { coast(velocity); }
    bool onWheel(Vec2 location, float notches) override;

private:
    Ref<Node> inner_;
    std::function<void()> callback_;
};

}  // namespace engine
