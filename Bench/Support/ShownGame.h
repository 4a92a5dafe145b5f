#pragma once

#include "Support/HeadlessGame.h"

namespace bench {

using namespace engine;

/// The game as it runs in a window of 1366 x 1024, decoding pictures ahead and mixing its sound. Time is simulated.
class ShownGame : public testing_support::HeadlessGame {
public:
    static constexpr PixelSize kWindow{1366, 1024};

    ShownGame();

    /// Each returns when the driver has painted the last pixel.
    static void drawFrame();
    static void drawFrame(const Renderer::Painter& paint);
    /// Throws if another page is running, so that nothing is measured under a wrong name.
    void expectPage(const std::string& name);

private:
    /// Keeping the lines would look like a leak.
    struct DiscardedLog final : LogReceiver {
        void receive(const std::string& /*line*/) override {}
    } discardedLog_;
};

}  // namespace bench
