#pragma once

#include <string>

#include "Core/Service.h"
#include "Platform/Application.h"
#include "Render/Batch.h"

struct SDL_Window;

namespace engine {

/// The window and its OpenGL ES context. A headless one is never seen, and has a context only once it must draw.
///
/// The game takes the shape that the window starts with, from 4:3 to 16:9, and gets bars wherever the window differs.
class Window : public Service<Window> {
public:
    /// Throws `StartupError` when there is no display.
    Window(PixelSize size, bool headless);
    ~Window();

    void setSurfaceAttributes(const SurfaceAttributes& attributes) { attributes_ = attributes; }
    bool isOpen() const { return !title_.empty(); }
    /// Throws `StartupError` when the driver cannot give a context.
    void open(std::string title);
    bool isHeadless() const { return isHeadless_; }

    void setVisibleHeight(float points) { visibleHeight_ = points; }
    Size visibleSize() const;
    /// The game's part of the window, from its bottom-left corner.
    PixelRect viewport() const;
    /// From shares of the window's size, counted from its top-left corner, to points of the scene.
    Vec2 toScenePoint(Vec2 share) const;

    void prepareForDrawing();
    void present();

    /// Null while a headless window has not drawn.
    SDL_Window* handle() const { return window_; }

private:
    PixelSize pixelSize() const;

    PixelSize initialSize_;
    bool isHeadless_;
    float visibleHeight_;
    SurfaceAttributes attributes_{8, 8, 8, 8, 0, 8};
    std::string title_;
    SDL_Window* window_ = nullptr;
    void* context_ = nullptr;
};

}  // namespace engine
