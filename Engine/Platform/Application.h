#pragma once

namespace engine {

/// The bits that each pixel of the drawing surface should have.
struct SurfaceAttributes {
    int red, green, blue, alpha, depth, stencil;
};

/// What a game gives the engine: its entry, and its answers to the events of the application's life.
class Application {
public:
    virtual ~Application() = default;

    virtual SurfaceAttributes surfaceAttributes() const = 0;
    virtual bool applicationDidFinishLaunching() = 0;
    virtual void applicationDidEnterBackground() = 0;
    virtual void applicationWillEnterForeground() = 0;
};

}  // namespace engine
