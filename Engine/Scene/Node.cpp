/*
 * Links nodes into a tree, tells them when they come onto or leave the running scene, and draws
 * them. Parents own their children, who point back with a plain pointer. Actions and timers are
 * both kept as tasks, told apart by a timer key that is null for actions, and are handed to the
 * director's scheduler while the node is running.
 */
#include "Scene/Node.h"

#include <algorithm>

#include "Render/Renderer.h"
#include "Scene/Actions.h"
#include "Scene/Director.h"
#include "Scene/Timer.h"

namespace engine {

// Tasks and children may be held elsewhere and outlive the node, so their pointers back are
// cleared.
Node::~Node() {
    for (const auto& task : tasks_) task->node = nullptr;
    for (const auto& child : children_) child->parent_ = nullptr;
}

void Node::adopt(const Ref<Node>& child, int zOrder) {
    // A child that had another parent loses its actions and timers in the move.
    child->removeFromParent();
    child->parent_ = this;
    child->zOrder_ = zOrder;
    // Goes behind equals: a new 0 among z-orders 0, 0, 1 is placed third.
    children_.insert(std::ranges::upper_bound(children_, zOrder, {}, &Node::zOrder_), child);
    if (isRunning_) child->enter();
}

void Node::removeFromParent() {
    if (!parent_) return;
    // Must come before the erase, which may drop the last other reference to this node.
    Director::instance().keepAlive(this);
    std::erase(std::exchange(parent_, nullptr)->children_, this);
    exit();
    stopEverything();
}

void Node::enter() {
    if (std::exchange(isRunning_, true)) return;
    for (const auto& task : tasks_) Director::instance().scheduler().enlist(task);
    // onEnter() can change the children, hence the copy. The test skips those that have left; one
    // added meanwhile is entered by adopt(), as `isRunning_` is already set.
    for (const auto& child : std::vector(children_)) {
        if (child->parent_ == this) child->enter();
    }
    onEnter();
}

void Node::exit() {
    if (!std::exchange(isRunning_, false)) return;
    for (const auto& child : std::vector(children_)) child->exit();
    onExit();
}

Transform Node::toParent() const {
    const Size size = contentSize();
    // The anchor is a fraction of the size: (0.5, 0.5) of 100 by 40 is (50, 20), so at position
    // (200, 100) the bottom-left corner lies at (150, 80).
    const Vec2 pivot{anchor_.x * size.width, anchor_.y * size.height};
    if (scale_ == 1 && rotation_ == 0 && turn_ == 0) return Transform::translation(position_ - pivot);

    // Applied from right to left: the pivot goes to the origin first, so that scaling, turning and
    // rotation leave it in place.
    return Transform::translation(position_) * Transform::rotation(rotation_) * Transform::turn(turn_) *
           Transform::scaling(scale_) * Transform::translation(-pivot);
}

Transform Node::toScene() const {
    return parent_ ? parent_->toScene() * toParent() : toParent();
}

void Node::visit(Renderer& renderer, const Transform& outer, Opacity outerOpacity) {
    if (!isVisible_) return;
    const Transform transform = outer * toParent();
    if (clipsChildren()) {
        renderer.clipToRect(transform.apply(contentBox()), [&] { drawTree(renderer, transform, outerOpacity); });
    } else {
        drawTree(renderer, transform, outerOpacity);
    }
}

void Node::drawTree(Renderer& renderer, const Transform& transform, Opacity outerOpacity) {
    const Color tint = color_.faded(opacity_).faded(outerOpacity);
    if (tint.alpha != kTransparent) draw(renderer, transform, tint);

    // The node's own opacity is left out, so children of a fully faded node are still visited.
    const Opacity handedDown = modulate(outerOpacity, opacityForChildren());
    for (const auto& child : children_) child->visit(renderer, transform, handedDown);
}

void Node::run(ActionPtr action) {
    startTask(std::move(action), nullptr);
}

void Node::after(double seconds, std::function<void()> callback) {
    run(sequence(delay(seconds), call(std::move(callback))));
}

void Node::stopAllActions() {
    stopTasks(nullptr);
}

void Node::startTask(ActionPtr action, const void* timerKey) {
    // A null node marks a task that is over. They are cleared out here, not while stopTasks() is
    // walking the list.
    std::erase_if(tasks_, [](const Ref<Task>& task) { return !task->node; });

    const Ref<Task>& task = tasks_.emplace_back(make<Task>());
    task->node = this;
    task->action = std::move(action);
    task->timerKey = timerKey;
    // Otherwise enter() enlists it later.
    if (isRunning_) Director::instance().scheduler().enlist(task);
}

void Node::startTimer(const void* key, double interval, double firstDelay, std::function<void(float)> callback) {
    for (const auto& task : tasks_) {
        // The cast holds because only startTimer() passes a key that is not null. The new delay
        // and callback are ignored.
        if (task->node && task->timerKey == key) return static_cast<Timer&>(*task->action).setInterval(interval);
    }
    startTask(std::make_unique<Timer>(interval, firstDelay, std::move(callback)), key);
}

void Node::stopTasks(const void* timerKey) {
    // Newest first, so that of two blinks the older one has the last word on visibility.
    std::for_each(tasks_.rbegin(), tasks_.rend(), [timerKey](const Ref<Task>& task) {
        if (task->timerKey == timerKey) task->stop();
    });
}

void Node::stopEverything() {
    stopAllActions();
    // By now the actions are stopped, newest first; this ends the timers too.
    for (const auto& task : std::exchange(tasks_, {})) task->stop();
    for (const auto& child : children_) child->stopEverything();
}

}  // namespace engine
