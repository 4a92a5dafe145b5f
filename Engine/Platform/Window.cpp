#include "Platform/Window.h"

#include <algorithm>

#include <GLES2/gl2.h>
#include <SDL.h>
#include <fmt/core.h>

#include "Core/StartupError.h"

#ifdef __SANITIZE_ADDRESS__
// What a graphics driver keeps for its lifetime would look leaked once the driver is unloaded. Kept loaded, it leaks
// nothing, and the leak check needs no suppression that could hide a leak of ours.
extern "C" int dlclose(void* /*library*/) {
    return 0;
}
#endif

namespace engine {
namespace {

constexpr float kNarrowestShape = 4.0f / 3;
constexpr float kWidestShape = 16.0f / 9;

void startVideo() {
    SDL_SetHint(SDL_HINT_OPENGL_ES_DRIVER, "1");
    SDL_SetHint(SDL_HINT_MOUSE_FOCUS_CLICKTHROUGH, "1");
    SDL_SetHint(SDL_HINT_TOUCH_MOUSE_EVENTS, "0");
    SDL_SetHint(SDL_HINT_VIDEO_X11_NET_WM_BYPASS_COMPOSITOR, "0");
    if (SDL_InitSubSystem(SDL_INIT_VIDEO) != 0) {
        throw StartupError(fmt::format("cannot open a display: {}", SDL_GetError()));
    }
}

/// With no display SDL falls back on a driver that shows nothing, where a game would run unseen for ever.
bool hasFallenBackOnNoDisplay() {
    const std::string_view driver = SDL_GetCurrentVideoDriver();
    return (driver == "offscreen" || driver == "dummy") && !SDL_GetHint(SDL_HINT_VIDEODRIVER);
}

void request(const SurfaceAttributes& bits) {
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_PROFILE_MASK, SDL_GL_CONTEXT_PROFILE_ES);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MAJOR_VERSION, 2);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MINOR_VERSION, 0);
    SDL_GL_SetAttribute(SDL_GL_RED_SIZE, bits.red);
    SDL_GL_SetAttribute(SDL_GL_GREEN_SIZE, bits.green);
    SDL_GL_SetAttribute(SDL_GL_BLUE_SIZE, bits.blue);
    SDL_GL_SetAttribute(SDL_GL_ALPHA_SIZE, bits.alpha);
    SDL_GL_SetAttribute(SDL_GL_DEPTH_SIZE, bits.depth);
    SDL_GL_SetAttribute(SDL_GL_STENCIL_SIZE, bits.stencil);
}

}  // namespace

Window::Window(PixelSize size, bool headless)
    : initialSize_(size), isHeadless_(headless), visibleHeight_(size.asPoints().height) {
    if (headless) {
        SDL_SetHintWithPriority(SDL_HINT_VIDEODRIVER, "offscreen", SDL_HINT_OVERRIDE);
        // Nobody reads events in a headless run, so an interrupt must not be turned into one.
        SDL_SetHint(SDL_HINT_NO_SIGNAL_HANDLERS, "1");
        return;
    }
    startVideo();
    if (hasFallenBackOnNoDisplay()) {
        SDL_Quit();
        throw StartupError("cannot open a display; --headless runs without one");
    }
}

Window::~Window() {
    if (context_) SDL_GL_DeleteContext(context_);
    if (window_) SDL_DestroyWindow(window_);
    SDL_Quit();
}

void Window::open(std::string title) {
    title_ = std::move(title);
    if (!isHeadless_) prepareForDrawing();
}

void Window::prepareForDrawing() {
    if (context_) return;
    if (isHeadless_) startVideo();

    request(attributes_);
    window_ =
        SDL_CreateWindow(title_.c_str(), SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, initialSize_.width,
                         initialSize_.height, SDL_WINDOW_OPENGL | SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI);
    if (window_) context_ = SDL_GL_CreateContext(window_);
    if (!context_) throw StartupError(fmt::format("cannot open an OpenGL ES window: {}", SDL_GetError()));
    SDL_GL_SetSwapInterval(1);
}

void Window::present() {
    // Nothing shows a headless frame, so nothing else would make the driver finish it.
    isHeadless_ ? glFinish() : SDL_GL_SwapWindow(window_);
}

Size Window::visibleSize() const {
    const auto [width, height] = initialSize_.asPoints();
    return {visibleHeight_ * std::clamp(width / height, kNarrowestShape, kWidestShape), visibleHeight_};
}

PixelSize Window::pixelSize() const {
    PixelSize size = initialSize_;
    if (window_) SDL_GL_GetDrawableSize(window_, &size.width, &size.height);
    return size;
}

PixelRect Window::viewport() const {
    const PixelSize whole = pixelSize();
    const Size visible = visibleSize();
    const float zoom = std::min(whole.asPoints().width / visible.width, whole.asPoints().height / visible.height);
    const auto inPixels = [zoom](float points) { return std::max(1, static_cast<int>(std::lround(points * zoom))); };

    const PixelSize used{inPixels(visible.width), inPixels(visible.height)};
    return {(whole.width - used.width) / 2, (whole.height - used.height) / 2, used};
}

Vec2 Window::toScenePoint(Vec2 share) const {
    const Size whole = pixelSize().asPoints();
    const auto [x, y, used] = viewport();
    const Vec2 pixel{share.x * whole.width - static_cast<float>(x),
                     (1 - share.y) * whole.height - static_cast<float>(y)};
    return pixel * (visibleHeight_ / used.asPoints().height);
}

}  // namespace engine
