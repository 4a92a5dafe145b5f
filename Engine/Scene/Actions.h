#pragma once

#include <functional>
#include <vector>

#include "Core/Color.h"
#include "Core/Geometry.h"
#include "Scene/Action.h"

/// The words that timelines are written in. Times are in seconds; `frames(n)` counts thirtieths.
namespace engine {

using Actions = std::vector<ActionPtr>;

ActionPtr delay(double seconds);
/// The node owns its actions, so capture it and its parents as plain pointers, never as a `Ref`.
ActionPtr call(std::function<void()> callback);
ActionPtr removeSelf();
/// Lasts until the condition holds; it is asked at once, and then once a frame.
ActionPtr waitUntil(std::function<bool()> condition);

/// Moves on one node add up.
TweenPtr moveBy(double seconds, Vec2 offset);
TweenPtr moveTo(double seconds, Vec2 target);
TweenPtr scaleTo(double seconds, float scale);
TweenPtr rotateBy(double seconds, float degrees);
TweenPtr rotateTo(double seconds, float degrees);
/// A turn about the vertical axis; at -90 and 90 degrees the node is seen edge-on.
TweenPtr turnTo(double seconds, float degrees);
/// A fade runs from the node's present opacity.
TweenPtr fadeIn(double seconds);
TweenPtr fadeOut(double seconds);
/// Hides and shows the node, `times` times. Whether it ends or is stopped, it leaves visibility as it found it.
TweenPtr blink(double seconds, int times);
/// Hands its progress, from 0 to 1, to `apply`, which must do no more than change how things look.
TweenPtr tween(double seconds, std::function<void(float)> apply);

/// Starts slowly for a rate above 1; at 1 the speed is even.
TweenPtr easeIn(TweenPtr action, float rate);

ActionPtr sequence(Actions steps);
/// Lasts as long as the longest.
ActionPtr together(Actions parts);
ActionPtr repeatForever(ActionPtr action);

template <class... Kinds>
Actions listOf(std::unique_ptr<Kinds>... actions) {
    Actions list;
    list.reserve(sizeof...(actions));
    (list.push_back(std::move(actions)), ...);
    return list;
}

template <class... Kinds>
ActionPtr sequence(std::unique_ptr<Kinds>... steps) {
    return sequence(listOf(std::move(steps)...));
}

template <class... Kinds>
ActionPtr together(std::unique_ptr<Kinds>... parts) {
    return together(listOf(std::move(parts)...));
}

}  // namespace engine
