#pragma once

#include <functional>
#include <map>
#include <vector>

#include "Core/Service.h"
#include "Scene/Node.h"

namespace engine {

/// Hands touches and keys to the nodes of the running scene. Places are in points.
class Input : public Service<Input> {
public:
    // What the user does

    void touchBegan(int id, Vec2 location);
    void touchMoved(int id, Vec2 location);
    void touchEnded(int id, Vec2 location);
    void touchCancelled(int id);
    /// Scrolls what lies under the pointer; where nothing scrolls, it is a two-finger pinch.
    void wheelTurned(Vec2 location, float notches);
    void keyReleased(KeyCode key);
    /// Each answers whether anything is being typed into.
    bool typeText(std::string_view utf8);
    bool pressEditKey(EditKey key);

    // What nodes ask for

    /// Cancels the touch for every other node that follows it, except those that chose to share it by not swallowing.
    void takeOver(const Touch& touch, const Node& taker);
    void cancelAllTouches();

    void beginTyping(TypingTarget& target) { typingTarget_ = &target; }
    /// A target must end its typing before it goes.
    void endTyping(const TypingTarget& target);

private:
    struct Finger {
        Touch touch;
        std::vector<Ref<Node>> followers;  ///< the one-by-one listeners that accepted it
        std::vector<Ref<Node>> watchers;   ///< the all-at-once listeners, unless it was swallowed
    };

    /// The nodes with this wish, top-most first.
    static std::vector<Ref<Node>> listeners(bool InputListener::*wish);
    /// Calls a listener back unless it, or its scene, has left meanwhile.
    static void tell(const Ref<Node>& node, const std::function<void(InputListener&)>& callback);
    static void pinch(Vec2 center, float factor);

    Finger* track(int id, Vec2 location);
    bool offer(const Touch& touch);
    bool follow(const Touch& touch, const Ref<Node>& node, bool (InputListener::*began)(const Touch&));
    void lift(int id, void (InputListener::*oneByOne)(const Touch&));
    bool type(const std::function<void(TypingTarget&)>& keystroke);

    std::map<int, Finger> fingers_;
    TypingTarget* typingTarget_ = nullptr;
};

}  // namespace engine
