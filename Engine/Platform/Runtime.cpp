/*
 * Starts the services from one set of options, and tells the application of its launch and its
 * moves to and from the background through the director. `launch` comes first, since the later
 * callbacks use the application that it stores.
 */
#include "Platform/Runtime.h"

#include "Core/StartupError.h"

namespace engine {

Runtime::Runtime(const RuntimeOptions& options)
    : files_(options.assetDirectory, options.writableDirectory),
      window_(options.windowSize, options.headless),
      random_(options.seed),
      audio_(options.headless),
      textures_(options.decodesAhead) {}

void Runtime::launch(std::unique_ptr<Application> application) {
    application_ = std::move(application);
    // Set before the launch callback, so that a window opened there already asks for these bits.
    window_.setSurfaceAttributes(application_->surfaceAttributes());
    director_.deliver([this] {
        if (!application_->applicationDidFinishLaunching()) throw StartupError("the application did not launch");
    });
}

void Runtime::enterBackground() {
    if (std::exchange(isInBackground_, true)) return;
    input_.cancelAllTouches();
    director_.deliver([this] { application_->applicationDidEnterBackground(); });
}

void Runtime::enterForeground() {
    if (!std::exchange(isInBackground_, false)) return;
    director_.deliver([this] { application_->applicationWillEnterForeground(); });
}

}  // namespace engine
