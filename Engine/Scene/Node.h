#pragma once

#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "Core/Color.h"
#include "Core/Ref.h"
#include "Core/Transform.h"
#include "Scene/Scheduler.h"
#include "Scene/Touch.h"

namespace engine {

class Renderer;

/// What a node shows, in words.
struct Appearance {
    enum class Kind { Picture, Text };

    Kind kind;
    std::string name;  ///< the picture's file or frame, or the text itself
};

/// A member of the scene tree. A child is placed from the bottom-left corner of its parent's content.
class Node : public RefCounted, public InputListener {
public:
    ~Node() override;

    // The tree

    /// Children draw over their parent, by z-order and then in the order added.
    template <class T>
    Ref<T> addChild(Ref<T> child, int zOrder = 0) {
        adopt(child, zOrder);
        return child;
    }
    template <class T>
    Ref<T> addChildAt(Ref<T> child, Vec2 position, int zOrder = 0) {
        child->setPosition(position);
        return addChild(std::move(child), zOrder);
    }
    template <class T>
    Ref<T> addChildAt(Ref<T> child, Vec2 position, Vec2 anchor, int zOrder = 0) {
        child->setAnchor(anchor);
        return addChildAt(std::move(child), position, zOrder);
    }

    /// Ends the actions and timers of the node and of all below it. It stays alive until the present call-back returns.
    void removeFromParent();

    Node* parent() const { return parent_; }
    /// In drawing order.
    const std::vector<Ref<Node>>& children() const { return children_; }
    /// Whether the node is on the running scene.
    bool isRunning() const { return isRunning_; }

    int tag() const { return tag_; }
    void setTag(int tag) { tag_ = tag; }

    // Place and size

    Vec2 position() const { return position_; }
    void setPosition(Vec2 position) { position_ = position; }
    Vec2 anchor() const { return anchor_; }
    void setAnchor(Vec2 anchor) { anchor_ = anchor; }
    float scale() const { return scale_; }
    void setScale(float scale) { scale_ = scale; }
    /// In degrees, clockwise.
    float rotation() const { return rotation_; }
    void setRotation(float degrees) { rotation_ = degrees; }
    /// In degrees about the vertical axis.
    float turn() const { return turn_; }
    void setTurn(float degrees) { turn_ = degrees; }

    virtual Size contentSize() const { return contentSize_; }
    virtual void setContentSize(Size size) { contentSize_ = size; }
    /// The content in the node's own coordinates.
    Rect contentBox() const { return {{}, contentSize()}; }
    /// The content in the parent's coordinates.
    Rect boundingBox() const { return toParent().apply(contentBox()); }

    Transform toParent() const;
    Transform toScene() const;
    /// A point of the scene in the node's own coordinates.
    Vec2 fromScene(Vec2 point) const { return toScene().inverse().apply(point); }

    // Looks

    bool isVisible() const { return isVisible_; }
    void setVisible(bool visible) { isVisible_ = visible; }
    /// Opacity is not handed down to children, except by a clipping node.
    Opacity opacity() const { return opacity_; }
    void setOpacity(Opacity opacity) { opacity_ = opacity; }
    Color color() const { return color_; }
    void setColor(Color color) { color_ = color; }

    /// Draws the node and all below it. `outer` takes the parent's coordinates to those of the target.
    void visit(Renderer& renderer, const Transform& outer = {}, Opacity outerOpacity = kOpaque);

    virtual std::optional<Appearance> appearance() const { return std::nullopt; }
    /// Whether children show, and can be touched, only inside the content box.
    virtual bool clipsChildren() const { return false; }
    virtual Opacity opacityForChildren() const { return kOpaque; }

    // Actions and timers. They rest while the node is off the running scene.

    /// The action begins as soon as the present call-back has returned.
    void run(ActionPtr action);
    /// An action that waits and then calls back.
    void after(double seconds, std::function<void()> callback);
    /// Timers go on.
    void stopAllActions();

    /// Calls a member of this node once for every whole interval: `schedule<&Racing::tick>(0.01)`. The member takes
    /// nothing, or the interval as a float. Scheduling it again only changes the interval.
    template <auto Member>
    void schedule(double interval, double firstDelay = 0) {
        startTimer(&kTimerKey<Member>, interval, firstDelay, bindTimer(Member));
    }
    template <auto Member>
    void unschedule() {
        stopTasks(&kTimerKey<Member>);
    }

protected:
    /// The node has come onto the running scene, for the first time or after being covered. Its children have too.
    virtual void onEnter() {}
    virtual void onExit() {}

    /// Draws the node alone, in its own coordinates, with `tint` as its colour and opacity.
    virtual void draw(Renderer& /*renderer*/, const Transform& /*transform*/, Color /*tint*/) {}
    /// Draws the node and its children.
    virtual void drawTree(Renderer& renderer, const Transform& transform, Opacity outerOpacity);

private:
    friend class Director;

    /// Its address tells one member's timer from another's.
    template <auto Member>
    static inline char kTimerKey = 0;

    template <class Owner, class... Interval>
    std::function<void(float)> bindTimer(void (Owner::*member)(Interval...)) {
        return [owner = static_cast<Owner*>(this), member]([[maybe_unused]] float interval) {
            (owner->*member)(static_cast<Interval>(interval)...);
        };
    }

    void adopt(const Ref<Node>& child, int zOrder);
    void enter();
    void exit();

    void startTask(ActionPtr action, const void* timerKey);
    void startTimer(const void* key, double interval, double firstDelay, std::function<void(float)> callback);
    void stopTasks(const void* timerKey);
    void stopEverything();

    Node* parent_ = nullptr;
    std::vector<Ref<Node>> children_;
    std::vector<Ref<Task>> tasks_;
    int zOrder_ = 0;
    int tag_ = -1;
    bool isRunning_ = false;

    Vec2 position_;
    Vec2 anchor_;
    Size contentSize_;
    float scale_ = 1;
    float rotation_ = 0;
    float turn_ = 0;

    bool isVisible_ = true;
    Opacity opacity_ = kOpaque;
    Color color_ = kWhite;
};

}  // namespace engine
