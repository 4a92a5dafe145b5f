#pragma once

#include <deque>
#include <optional>

#include "Widgets/Widget.h"

namespace engine {

/// What the scroll, table and page views share: a window on content that a finger drags along one axis, and that
/// gives way elastically at its ends. A drag cancels the press of a button under it.
/// It is placed by its bottom-left corner.
class Scroller : public Widget {
public:
    /// How far the content has been moved from its start, in points; outside 0 to `range()` while it is over-pulled.
    float offset() const { return offset_; }

    bool clipsChildren() const override { return true; }

protected:
    /// `forward` is the unit vector along which the content moves as the offset grows.
    Scroller(Size size, Vec2 forward);

    virtual float range() const = 0;
    /// Puts the content where the offset says.
    virtual void onScrolled() = 0;
    /// The finger has let go of the content at this speed, in points of offset a second.
    virtual void onRelease(float velocity) = 0;
    /// A touch that was no drag, and that no child swallowed.
    virtual void onTap(Vec2 /*location*/) {}

    void setOffset(float offset);
    float withinRange(float offset) const;
    /// How far the latest touch has come along the axis.
    float fingerTravel() const { return press_.recent.back().travel; }
    /// Where a glide will end; otherwise the present offset.
    float destination() const { return glide_ ? glide_->to : offset_; }

    /// Moves to an offset, slowing down towards the end.
    void glideTo(float offset, double seconds);
    /// Runs on until friction stops it, and springs back from beyond an end.
    void coast(float velocity);
    void stopMoving();

    bool onChildTouchBegan(const Touch& touch) override;
    void onPress(TouchEvent event, const Touch& touch) override;

private:
    struct Sample {
        Duration time;
        float travel;
    };

    struct Press {
        float startOffset = 0;  ///< as if the ends did not resist
        bool isDrag = false;
        bool isChilds = false;
        std::deque<Sample> recent;
    };

    struct Glide {
        float from;
        float to;
        Duration length;
        Duration elapsed{};
    };

    void grab(const Touch& touch);
    void follow(const Touch& touch);
    void letGo(const Touch& touch, bool isEnded);
    void startDrag(const Touch& touch);
    void sample(const Touch& touch);

    void stepGlide();
    void stepCoast();

    Vec2 forward_;
    float offset_ = 0;
    float velocity_ = 0;
    Press press_;
    std::optional<Glide> glide_;
};

}  // namespace engine
