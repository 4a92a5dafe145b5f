/*
 * Turns SDL's event queue into calls on the input, the runtime and the director. A wait only
 * sleeps and leaves the event in the queue; `dispatchWindowEvents` then takes events out until
 * none is left. Mouse and finger positions both become shares of the window's size, which the
 * window turns into scene points.
 */
#include "Platform/WindowEvents.h"

#include <algorithm>
#include <map>

#include <SDL.h>

#include "Platform/Runtime.h"

namespace engine {
namespace {

/// Real fingers count from zero.
constexpr int kMouseFinger = -1;

// The mouse is reported in window units, which on a high-density display are not pixels, so it is
// divided by the window's size and not the drawable's. In a window 1280 wide, x = 640 gives the
// share 0.5.
Vec2 pointerAt(int x, int y) {
    const Window& window = Window::instance();
    PixelSize size;
    SDL_GetWindowSize(window.handle(), &size.width, &size.height);
    return window.toScenePoint(
        {static_cast<float>(x) / size.asPoints().width, static_cast<float>(y) / size.asPoints().height});
}

void dispatchMouseButton(const SDL_MouseButtonEvent& event) {
    if (event.button != SDL_BUTTON_LEFT) return;
    const auto step = event.state == SDL_PRESSED ? &Input::touchBegan : &Input::touchEnded;
    (Input::instance().*step)(kMouseFinger, pointerAt(event.x, event.y));
}

void dispatchFinger(const SDL_TouchFingerEvent& event, void (Input::*step)(int, Vec2)) {
    // A touch pad reports fingers too, but they are not on the picture.
    if (SDL_GetTouchDeviceType(event.touchId) != SDL_TOUCH_DEVICE_DIRECT) return;
    // The mask keeps the low 31 bits, so the id is never negative and cannot be taken for
    // `kMouseFinger`.
    const auto id = static_cast<int>(event.fingerId & SDL_MAX_SINT32);
    (Input::instance().*step)(id, Window::instance().toScenePoint({event.x, event.y}));
}

void dispatchKeyPress(SDL_Keycode key) {
    static const std::map<SDL_Keycode, EditKey> kEditKeys{
        {SDLK_BACKSPACE, EditKey::Backspace}, {SDLK_DELETE, EditKey::Delete},   {SDLK_LEFT, EditKey::Left},
        {SDLK_RIGHT, EditKey::Right},         {SDLK_HOME, EditKey::Home},       {SDLK_END, EditKey::End},
        {SDLK_RETURN, EditKey::Return},       {SDLK_KP_ENTER, EditKey::Return},
    };
    // A held key keeps editing, because SDL repeats its key-down events and `repeat` is not looked
    // at.
    if (const auto found = kEditKeys.find(key); found != kEditKeys.end()) Input::instance().pressEditKey(found->second);
}

void dispatchWindowChange(Uint8 change, Runtime& runtime) {
    if (change == SDL_WINDOWEVENT_MINIMIZED) runtime.enterBackground();
    // A minimised window can come back maximised. Maximising one that was never minimised does no
    // harm, as `enterForeground` then returns at once.
    if (change == SDL_WINDOWEVENT_RESTORED || change == SDL_WINDOWEVENT_MAXIMIZED) runtime.enterForeground();
}

void dispatch(const SDL_Event& event, Runtime& runtime) {
    Input& input = Input::instance();
    switch (event.type) {
        case SDL_QUIT: Director::instance().deliver([] { Director::instance().end(); }); break;
        case SDL_WINDOWEVENT: dispatchWindowChange(event.window.event, runtime); break;

        case SDL_MOUSEBUTTONDOWN:
        case SDL_MOUSEBUTTONUP: dispatchMouseButton(event.button); break;
        // Sent whether or not a button is held, so the input also hears moves of a finger that is
        // not down.
        case SDL_MOUSEMOTION: input.touchMoved(kMouseFinger, pointerAt(event.motion.x, event.motion.y)); break;
        case SDL_MOUSEWHEEL:
            input.wheelTurned(pointerAt(event.wheel.mouseX, event.wheel.mouseY), event.wheel.preciseY);
            break;

        case SDL_FINGERDOWN: dispatchFinger(event.tfinger, &Input::touchBegan); break;
        case SDL_FINGERMOTION: dispatchFinger(event.tfinger, &Input::touchMoved); break;
        case SDL_FINGERUP: dispatchFinger(event.tfinger, &Input::touchEnded); break;

        case SDL_TEXTINPUT: input.typeText(event.text.text); break;
        case SDL_KEYDOWN: dispatchKeyPress(event.key.keysym.sym); break;
        case SDL_KEYUP:
            // Taken on release, so that holding Escape down does not repeat it.
            if (event.key.keysym.sym == SDLK_ESCAPE) input.keyReleased(KeyCode::Back);
            break;
        default: break;
    }
}

}  // namespace

void waitForWindowEvent(Duration longest) {
    // Rounded up, since 0.4 ms cut down to 0 would not sleep at all and the caller would spin. A
    // negative time becomes 0, and a very long one is held to what an `int` can carry.
    const auto milliseconds = std::chrono::ceil<std::chrono::milliseconds>(longest).count();
    SDL_WaitEventTimeout(nullptr, static_cast<int>(std::clamp<std::int64_t>(milliseconds, 0, SDL_MAX_SINT32)));
}

void interruptEventWait() {
    SDL_Event event{};
    // `dispatch` has no case for this type, so the event ends the wait and is then dropped.
    event.type = SDL_USEREVENT;
    SDL_PushEvent(&event);
}

void dispatchWindowEvents(Runtime& runtime) {
    SDL_Event event;
    while (SDL_PollEvent(&event) != 0) dispatch(event, runtime);
}

}  // namespace engine
