/*
 * Starts a headless engine with a fixed seed for tests, and acts on it as a player would, with
 * touches spread over frames.
 */
#include "Support/EngineTest.h"

namespace testing_support {

// `page` is set last because pushPage() needs the runtime and the director.
EngineTest::EngineTest()
    : runtime({.assetDirectory = VANTOR_BUILD_DIR "/assets",
               .writableDirectory = data.path(),
               .windowSize = kScreen,
               .headless = true,
               .seed = 1}),
      page(pushPage()) {}

Ref<Layer> EngineTest::pushPage() {
    auto layer = Layer::create();
    director.deliver([&] { director.pushScene(Scene::create(layer)); });
    return layer;
}

std::string EngineTest::pictureFile(PixelSize size, Color color) {
    Image image(size);
    std::ranges::fill(image.pixels(), color.premultiplied());
    // The counter gives each picture a path of its own.
    std::string path = data / fmt::format("picture-{}.png", ++pictureCount_);
    image.savePng(path);
    return path;
}

void EngineTest::tap(Vec2 location) {
    input.touchBegan(0, location);
    input.touchEnded(0, location);
}

void EngineTest::drag(Vec2 from, Vec2 to, double seconds) {
    // At least one step, so that a drag of no duration still moves. With frames of 0.02 seconds,
    // 0.1 seconds make five steps.
    const int steps = std::max(1, static_cast<int>(std::lround(seconds / frames(1))));
    input.touchBegan(0, from);
    for (int step = 1; step <= steps; ++step) {
        wait(seconds / steps);
        input.touchMoved(0, from + (to - from) * static_cast<float>(step) / static_cast<float>(steps));
    }
    input.touchEnded(0, to);
}

Color EngineTest::pixelAt(int x, int y) {
    // Image rows count from the top: y = 0 is row 299.
    return director.captureFrame().at(x, kScreen.height - 1 - y);
}

}  // namespace testing_support
