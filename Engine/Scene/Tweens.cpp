/*
 * Builds the tweens that change a node's place, scale, rotation, opacity or visibility, or that
 * drive a plain function. A tween notes the node's state in prepare, when it needs one, and apply
 * then works out the value for a given progress. The factory functions at the end pick the class
 * and, for single numbers, the getter and setter.
 */
#include <cmath>

#include "Scene/Actions.h"
#include "Scene/Node.h"

namespace engine {
namespace {

class Move : public Tween {
public:
    enum class Kind { By, To };

    Move(double seconds, Kind kind, Vec2 vector) : Tween(seconds), kind_(kind), vector_(vector) {}

private:
    void prepare(Node& node) override {
        // With reached_ equal to the present position, the first apply sees no shift.
        start_ = reached_ = node.position();
        end_ = kind_ == Kind::To ? vector_ : start_ + vector_;
    }

    void apply(Node& node, float progress) override {
        // Whatever else has moved the node since shifts the whole path.
        const Vec2 shift = node.position() - reached_;
        // On a path from 0 to 100, halfway is 50. If something pushes the node to 60, the shift of
        // 10 makes the path 10 to 110, and progress 0.6 then gives 70.
        start_ += shift;
        end_ += shift;
        reached_ = {std::lerp(start_.x, end_.x, progress), std::lerp(start_.y, end_.y, progress)};
        node.setPosition(reached_);
    }

    Kind kind_;
    // An offset for By, a destination for To.
    Vec2 vector_;
    Vec2 start_, end_, reached_;
};

/// Takes one number of the node from its present value to `target`, or by `target` when it is relative.
template <class Value>
class Change : public Tween {
public:
    using Getter = Value (Node::*)() const;
    using Setter = void (Node::*)(Value);

    Change(double seconds, Getter get, Setter set, float target, bool isRelative = false)
        : Tween(seconds), get_(get), set_(set), target_(target), isRelative_(isRelative) {}

private:
    void prepare(Node& node) override { start_ = (node.*get_)(); }

    void apply(Node& node, float progress) override {
        // Integral values are rounded, because the cast alone would cut 254.6 down to 254. The
        // result is set outright, so unlike in Move, a change made by others meanwhile is
        // overwritten.
        const float value = std::lerp(start_, isRelative_ ? start_ + target_ : target_, progress);
        (node.*set_)(static_cast<Value>(std::is_integral_v<Value> ? std::round(value) : value));
    }

    Getter get_;
    Setter set_;
    float target_;
    bool isRelative_;
    float start_ = 0;
};

class Blink : public Tween {
public:
    Blink(double seconds, int times) : Tween(seconds), times_(static_cast<float>(times)) {}

    // Without this, a blink stopped in its hidden half would leave the node hidden.
    void abort(Node& node) override { node.setVisible(wasVisible_); }

private:
    void prepare(Node& node) override { wasVisible_ = node.isVisible(); }

    void apply(Node& node, float progress) override {
        // Each blink is hidden for its first half and shown for its second. With 2 times, progress
        // 0.3 gives 0.6, shown, and 0.6 gives 0.2, hidden. The end needs its own case, as a whole
        // number of blinks leaves 0, which would hide the node.
        node.setVisible(progress == 1 ? wasVisible_ : std::fmod(progress * times_, 1.0f) >= 0.5f);
    }

    float times_;
    bool wasVisible_ = true;
};

// The function gets the progress but not the node, so it must itself hold whatever it changes.
class Custom : public Tween {
public:
    Custom(double seconds, std::function<void(float)> apply) : Tween(seconds), apply_(std::move(apply)) {}

private:
    void apply(Node& /*node*/, float progress) override { apply_(progress); }

    std::function<void(float)> apply_;
};

TweenPtr fadeTo(double seconds, Opacity opacity) {
    return std::make_unique<Change<Opacity>>(seconds, &Node::opacity, &Node::setOpacity, opacity);
}

}  // namespace

TweenPtr moveBy(double seconds, Vec2 offset) {
    return std::make_unique<Move>(seconds, Move::Kind::By, offset);
}

TweenPtr moveTo(double seconds, Vec2 target) {
    return std::make_unique<Move>(seconds, Move::Kind::To, target);
}

TweenPtr scaleTo(double seconds, float scale) {
    return std::make_unique<Change<float>>(seconds, &Node::scale, &Node::setScale, scale);
}

TweenPtr rotateBy(double seconds, float degrees) {
    return std::make_unique<Change<float>>(seconds, &Node::rotation, &Node::setRotation, degrees, /*isRelative=*/true);
}

TweenPtr rotateTo(double seconds, float degrees) {
    return std::make_unique<Change<float>>(seconds, &Node::rotation, &Node::setRotation, degrees);
}

TweenPtr turnTo(double seconds, float degrees) {
    return std::make_unique<Change<float>>(seconds, &Node::turn, &Node::setTurn, degrees);
}

// Starts from the node's present opacity, so a node that is already opaque shows no change.
TweenPtr fadeIn(double seconds) {
    return fadeTo(seconds, kOpaque);
}

TweenPtr fadeOut(double seconds) {
    return fadeTo(seconds, kTransparent);
}

TweenPtr blink(double seconds, int times) {
    return std::make_unique<Blink>(seconds, times);
}

TweenPtr tween(double seconds, std::function<void(float)> apply) {
    return std::make_unique<Custom>(seconds, std::move(apply));
}

// Changes the given tween and hands the same one back, so it must not be null.
TweenPtr easeIn(TweenPtr action, float rate) {
    action->setEaseIn(rate);
    return action;
}

}  // namespace engine
