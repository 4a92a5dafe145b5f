#pragma once

#include <span>
#include <string_view>

#include "Core/Geometry.h"

namespace engine {

/// One finger on the screen. Places are in points of the scene.
struct Touch {
    int id = 0;
    Vec2 location;
    Vec2 previousLocation;
    Vec2 startLocation;
};

enum class KeyCode { Back = 6 };

/// The input that a node can ask for. Listeners are asked from the top-most drawn node downwards.
class InputListener {
public:
    /// One finger at a time. A listener that accepts a touch hears the rest of it, and by default swallows it.
    virtual void setTouchEnabled(bool enabled) { wantsTouch_ = enabled; }
    /// All fingers at once: every touch that no one-by-one listener swallowed.
    void setTouchesEnabled(bool enabled) { wantsTouches_ = enabled; }
    void setKeyboardEnabled(bool enabled) { wantsKeys_ = enabled; }
    void setSwallowTouches(bool swallows) { swallowsTouches_ = swallows; }

protected:
    ~InputListener() = default;

    /// Answers whether the touch is accepted. All are by default, which is all that a modal layer needs.
    virtual bool onTouchBegan(const Touch& /*touch*/) { return true; }
    /// A descendant has swallowed this touch. Answering true follows it all the same, as a scroll view must.
    virtual bool onChildTouchBegan(const Touch& /*touch*/) { return false; }
    virtual void onTouchMoved(const Touch& /*touch*/) {}
    virtual void onTouchEnded(const Touch& /*touch*/) {}
    virtual void onTouchCancelled(const Touch& /*touch*/) {}

    virtual void onTouchesBegan(std::span<const Touch> /*touches*/) {}
    virtual void onTouchesMoved(std::span<const Touch> /*touches*/) {}
    /// Also for touches that were cancelled.
    virtual void onTouchesEnded(std::span<const Touch> /*touches*/) {}

    /// For one-by-one listeners. Positive notches are away from the user. Answers whether the turn was used.
    virtual bool onWheel(Vec2 /*location*/, float /*notches*/) { return false; }
    virtual void onKeyReleased(KeyCode /*key*/) {}

private:
    friend class Input;

    bool wantsTouch_ = false;
    bool wantsTouches_ = false;
    bool wantsKeys_ = false;
    bool swallowsTouches_ = true;
};

enum class EditKey { Backspace, Delete, Left, Right, Home, End, Return };

/// Whatever is being typed into.
class TypingTarget {
public:
    virtual void insertText(std::string_view utf8) = 0;
    virtual void pressEditKey(EditKey key) = 0;

protected:
    ~TypingTarget() = default;
};

}  // namespace engine
