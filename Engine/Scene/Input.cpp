/*
 * Turns fingers, wheel, keys and typed text into call-backs on the nodes of the running scene. A
 * finger that is down has an entry in `fingers_`, listing the followers that accepted it one by
 * one and, if none of them swallowed it, the watchers that hear of it as a group. A call-back may
 * remove nodes, cancel touches or ask for another scene, so the loops work on copies that keep
 * their nodes alive, and look at the present state again before calling.
 */
#include "Scene/Input.h"

#include <algorithm>
#include <array>

#include "Scene/Director.h"

namespace engine {
namespace {

constexpr float kZoomPerNotch = 1.1f;
/// Where the fingers of a wheel's pinch start, to either side of the pointer.
constexpr Vec2 kPinchReach{100, 0};

// The reverse of drawing order: a parent with children A and B, added in that order, yields B, A
// and then itself.
void collectTopDown(const Ref<Node>& node, std::vector<Ref<Node>>& nodes) {
    const auto& children = node->children();
    std::for_each(children.rbegin(), children.rend(), [&](const Ref<Node>& child) { collectTopDown(child, nodes); });
    nodes.push_back(node);
}

}  // namespace

// The list is empty while input is off, so callers that only loop over it need no check of their
// own.
std::vector<Ref<Node>> Input::listeners(bool InputListener::*wish) {
    const Director& director = Director::instance();
    std::vector<Ref<Node>> nodes;
    if (director.acceptsInput()) collectTopDown(director.runningScene(), nodes);
    std::erase_if(nodes, [wish](const Ref<Node>& node) { return !(*node.*wish); });
    return nodes;
}

// The list a node comes from may be older than the last call-back, which can have taken the node
// off the scene.
void Input::tell(const Ref<Node>& node, const std::function<void(InputListener&)>& callback) {
    if (node->isRunning()) Director::instance().deliver([&] { callback(*node); });
}

void Input::touchBegan(int id, Vec2 location) {
    // If this id is still down, its earlier touch is cancelled first, so that its followers let go
    // before the entry is used anew.
    touchCancelled(id);
    if (!Director::instance().acceptsInput()) return;

    const Touch touch{id, location, location, location};
    // The entry must exist before the offer, because follow() looks for it and records the
    // followers in it.
    fingers_[id].touch = touch;
    // A call-back may have cancelled the touch during the offer; then there is nothing left to
    // watch.
    if (offer(touch) || !fingers_.contains(id)) return;

    // The loop runs over a copy, since a call-back can erase the entry that holds the list.
    const auto watchers = fingers_[id].watchers = listeners(&InputListener::wantsTouches_);
    for (const auto& node : watchers)
        tell(node, [&](InputListener& listener) { listener.onTouchesBegan({&touch, 1}); });
}

// Answers whether the touch was swallowed. A node that accepts without swallowing follows it too,
// but the search goes on to the nodes beneath.
bool Input::offer(const Touch& touch) {
    for (const auto& node : listeners(&InputListener::wantsTouch_)) {
        if (!follow(touch, node, &InputListener::onTouchBegan) || !node->swallowsTouches_) continue;

        // Ancestors, nearest first, may follow a touch their child has swallowed; one that scrolls
        // could later claim it with takeOver().
        for (Ref<Node> ancestor = node->parent(); ancestor; ancestor = ancestor->parent()) {
            follow(touch, ancestor, &InputListener::onChildTouchBegan);
        }
        return true;
    }
    return false;
}

bool Input::follow(const Touch& touch, const Ref<Node>& node, bool (InputListener::*began)(const Touch&)) {
    bool accepted = false;
    tell(node, [&](InputListener& listener) {
        // The wish and the finger are checked again, as an earlier listener may have switched this
        // one off or cancelled the touch. If tell() skips the node, the answer stays false.
        accepted = listener.wantsTouch_ && fingers_.contains(touch.id) && (listener.*began)(touch);
        if (accepted) fingers_[touch.id].followers.push_back(node);
    });
    return accepted;
}

// Updates the stored places and answers null for an unknown finger. When a finger goes from x 10
// to 15, its previous place becomes 10, while a resting finger gets two equal places and so shows
// no movement.
Input::Finger* Input::track(int id, Vec2 location) {
    const auto found = fingers_.find(id);
    if (found == fingers_.end()) return nullptr;

    // The other fingers have not moved in this event.
    for (auto& [otherId, other] : fingers_) other.touch.previousLocation = other.touch.location;
    found->second.touch.location = location;
    return &found->second;
}

void Input::touchMoved(int id, Vec2 location) {
    const Finger* tracked = track(id, location);
    if (!tracked) return;

    // A copy, because a call-back can erase the entry.
    const Finger finger = *tracked;
    for (const auto& node : finger.followers) {
        // The live list decides: takeOver() may have struck this node off since the copy was made.
        const bool stillFollows = fingers_.contains(id) && std::ranges::count(fingers_[id].followers, node) > 0;
        if (stillFollows) tell(node, [&](InputListener& listener) { listener.onTouchMoved(finger.touch); });
    }
    for (const auto& node : finger.watchers) {
        // Each watcher gets all the fingers it watches, not just the moved one, so it can measure
        // a two-finger gesture.
        std::vector<Touch> touches;
        for (const auto& [otherId, other] : fingers_) {
            if (std::ranges::count(other.watchers, node) > 0) touches.push_back(other.touch);
        }
        tell(node, [&](InputListener& listener) { listener.onTouchesMoved(touches); });
    }
}

// A touch that ends while input is off counts as cancelled, so that it does not act as a tap.
void Input::touchEnded(int id, Vec2 location) {
    if (!Director::instance().acceptsInput()) return touchCancelled(id);
    if (track(id, location)) lift(id, &InputListener::onTouchEnded);
}

void Input::touchCancelled(int id) {
    lift(id, &InputListener::onTouchCancelled);
}

void Input::lift(int id, void (InputListener::*oneByOne)(const Touch&)) {
    // Taking the entry out first means that call-backs find the finger already gone, and a nested
    // cancel does nothing. The extracted entry keeps the lists alive until the end.
    const auto entry = fingers_.extract(id);
    if (!entry) return;

    const Finger& finger = entry.mapped();
    for (const auto& node : finger.followers) {
        // A follower that an earlier one has taken off the screen, or switched off, must still let go of the touch.
        const auto callback = node->isRunning() && node->wantsTouch_ ? oneByOne : &InputListener::onTouchCancelled;
        // Not through tell(), which would pass over a follower that has left the scene.
        Director::instance().deliver([&] { (*node.*callback)(finger.touch); });
    }
    for (const auto& node : finger.watchers) {
        // Watchers hear the same call whether the touch ended or was cancelled.
        tell(node, [&](InputListener& listener) { listener.onTouchesEnded({&finger.touch, 1}); });
    }
}

// The taker stays a follower only if it already was one; it is not added. Watchers are not
// affected.
void Input::takeOver(const Touch& touch, const Node& taker) {
    const auto found = fingers_.find(touch.id);
    if (found == fingers_.end()) return;

    auto& followers = found->second.followers;
    const auto keepsTouch = [&](const Ref<Node>& node) { return node == &taker || !node->swallowsTouches_; };
    std::vector<Ref<Node>> others = followers;
    std::erase_if(others, keepsTouch);
    // The list is cut before anyone is called, so that touchMoved() already sees who has lost the
    // touch.
    std::erase_if(followers, std::not_fn(keepsTouch));
    for (const auto& node : others) node->onTouchCancelled(touch);
}

// Starts from the first entry each time, because call-backs may change the map and would upset an
// iterator.
void Input::cancelAllTouches() {
    while (!fingers_.empty()) touchCancelled(fingers_.begin()->first);
}

void Input::wheelTurned(Vec2 location, float notches) {
    // With a finger down the wheel counts as used, so it neither scrolls nor pinches.
    bool isUsed = !fingers_.empty();
    for (const auto& node : listeners(&InputListener::wantsTouch_)) {
        if (!isUsed) tell(node, [&](InputListener& listener) { isUsed = listener.onWheel(location, notches); });
    }
    // Two notches give a factor of 1.21, and one notch back gives about 0.91.
    if (!isUsed) pinch(location, std::pow(kZoomPerNotch, notches));
}

// The fingers start 100 points either side of the centre; a factor of 1.21 moves them to 121, and
// their distance from 200 to 242. They never enter `fingers_`, so nothing is left to lift.
void Input::pinch(Vec2 center, float factor) {
    const auto finger = [&](int id, Vec2 reach, float spread) {
        return Touch{id, center + reach * spread, center + reach, center + reach};
    };
    const std::array before{finger(0, -kPinchReach, 1), finger(1, kPinchReach, 1)};
    const std::array after{finger(0, -kPinchReach, factor), finger(1, kPinchReach, factor)};

    // Only all-at-once listeners hear it: to a button these fingers would be a tap.
    for (const auto& node : listeners(&InputListener::wantsTouches_)) {
        // All three calls share one delivery, so no scene change can come between them.
        tell(node, [&](InputListener& listener) {
            listener.onTouchesBegan(before);
            listener.onTouchesMoved(after);
            listener.onTouchesEnded(after);
        });
    }
}

void Input::keyReleased(KeyCode key) {
    for (const auto& node : listeners(&InputListener::wantsKeys_)) {
        tell(node, [key](InputListener& listener) { listener.onKeyReleased(key); });
    }
}

bool Input::typeText(std::string_view utf8) {
    return type([utf8](TypingTarget& target) { target.insertText(utf8); });
}

bool Input::pressEditKey(EditKey key) {
    return type([key](TypingTarget& target) { target.pressEditKey(key); });
}

// True means that a target was there to receive the keystroke, not that it made use of it.
bool Input::type(const std::function<void(TypingTarget&)>& keystroke) {
    if (!typingTarget_ || !Director::instance().acceptsInput()) return false;
    Director::instance().deliver([&] { keystroke(*typingTarget_); });
    return true;
}

void Input::endTyping(const TypingTarget& target) {
    // If B has begun typing since A did, a late end from A leaves B in place.
    if (typingTarget_ == &target) typingTarget_ = nullptr;
}

}  // namespace engine
