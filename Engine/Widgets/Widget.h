#pragma once

#include <optional>

#include "Scene/Node.h"

namespace engine {

enum class TouchEvent { Began, Moved, Ended, Cancelled };

/// A node that is pressed with one finger, anchored at its centre.
/// It ignores touches while it or an ancestor is hidden, or while it is disabled, but not for being transparent.
class Widget : public Node {
public:
    Widget();

    void setEnabled(bool enabled) { isEnabled_ = enabled; }

protected:
    /// A press that ends outside the widget is cancelled, not ended.
    virtual void onPress(TouchEvent /*event*/, const Touch& /*touch*/) {}
    /// Whether a finger that went down on the widget is still on it.
    bool isPressed() const { return finger_ && isFingerInside_; }

    /// The part that takes touches, in the widget's own coordinates.
    virtual Rect touchBox() const { return contentBox(); }
    /// Whether a touch at this point of the scene would land on the widget.
    bool isHit(Vec2 location) const;

    bool onTouchBegan(const Touch& touch) override;
    void onTouchMoved(const Touch& touch) override;
    void onTouchEnded(const Touch& touch) override;
    void onTouchCancelled(const Touch& touch) override;

private:
    std::optional<int> finger_;
    bool isFingerInside_ = false;
    bool isEnabled_ = true;
};

}  // namespace engine
