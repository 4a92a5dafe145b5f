#pragma once

#include <memory>

#include "Core/Files.h"
#include "Core/Random.h"
#include "Core/Settings.h"
#include "Media/Audio.h"
#include "Platform/HostMethods.h"
#include "Platform/Libraries.h"
#include "Platform/Window.h"
#include "Render/Font.h"
#include "Render/Renderer.h"
#include "Render/TextureCache.h"
#include "Scene/Director.h"
#include "Scene/Input.h"

namespace engine {

struct RuntimeOptions {
    std::string assetDirectory;
    std::string writableDirectory;
    PixelSize windowSize{1280, 720};
    /// No window and no sound device.
    bool headless = false;
    std::optional<std::uint64_t> seed;
    /// Off, a run that hardly draws starts much faster, but does not notice damage in a picture that it never draws.
    bool decodesAhead = true;
};

/// The whole engine: it owns every service, and the application that runs on them.
/// The host's `Desktop` and `SocialKit` must outlive it.
class Runtime {
public:
    /// Throws `StartupError`.
    explicit Runtime(const RuntimeOptions& options);

    /// Throws `StartupError`.
    void launch(std::unique_ptr<Application> application);
    /// Each does nothing when the application is there already.
    void enterBackground();
    void enterForeground();

private:
    // Each may use those above it for as long as it lives.
    Libraries libraries_;
    Files files_;
    Window window_;
    Settings settings_;
    Random random_;
    HostMethods hostMethods_;
    Audio audio_;
    Renderer renderer_;
    TextureCache textures_;
    FontCache fonts_;
    std::unique_ptr<Application> application_;
    Input input_;
    Director director_;

    bool isInBackground_ = false;
};

}  // namespace engine
