#pragma once

#include <gmock/gmock.h>

#include "Platform/Runtime.h"
#include "Scene/Actions.h"
#include "Support/CapturedLog.h"
#include "Support/Printers.h"
#include "Support/TemporaryFolder.h"

namespace testing_support {

using namespace engine;

/// A headless engine with no game in it, and an empty page on the running scene. One pixel is one point.
class EngineTest : public testing::Test {
protected:
    static constexpr PixelSize kScreen{400, 300};

    EngineTest();

    /// Shows a new, empty page in a scene of its own.
    Ref<Layer> pushPage();
    /// Writes a picture of one colour, and answers its path.
    std::string pictureFile(PixelSize size, Color color = kWhite);

    void wait(double seconds) { director.advance(toDuration(seconds)); }
    void tap(Vec2 location);
    /// Moves one finger evenly, a step each frame, and lifts it.
    void drag(Vec2 from, Vec2 to, double seconds);

    /// Draws a frame, and answers the pixel whose bottom-left corner is this point.
    Color pixelAt(int x, int y);

    TemporaryFolder data;
    CapturedLog log;
    Runtime runtime;
    Director& director = Director::instance();
    Input& input = Input::instance();
    Ref<Layer> page;

private:
    int pictureCount_ = 0;
};

MATCHER_P(IsAbout, color, "") {
    const auto near = [](int a, int b) { return std::abs(a - b) <= 2; };
    return near(arg.red, color.red) && near(arg.green, color.green) && near(arg.blue, color.blue) &&
           near(arg.alpha, color.alpha);
}

}  // namespace testing_support
