#include <array>
#include <cmath>

#include "Common/Layout.h"
#include "Core/Log.h"
#include "CropImage/CropImageScene.h"
#include "Render/Renderer.h"

namespace vantor {
namespace {

/// Weights each pixel by the alpha of what has been drawn beneath it.
constexpr Blend kThroughMask{Blend::Factor::DestinationAlpha, Blend::Factor::Zero};

}  // namespace

/// The first pass cuts the picture out at the size it has on the screen; the second shrinks that to the photo's size.
bool CropImage::renderAndSave() {
    // On a screen that is no whole number of points wide, the window would straddle pixels and leave a faint rim.
    const Vec2 window{std::round(Config::centerX), std::round(Config::centerY)};
    RenderTexture screen(Config::visibleSize);
    renderThroughMask(screen, window - screenCenter());

    const auto cutOut = Sprite::create(screen.texture());
    cutOut->setScale(2.0f / 3);
    cutOut->setPosition(S({480, 480}) + (Rect{{}, cutOut->contentSize()}.center() - window) * cutOut->scale());

    RenderTexture photo({S(960), S(960)});
    photo.render([&](Renderer& renderer) {
        onDraw(renderer);
        cutOut->visit(renderer);
    });
    return saveDifferentSizeHeadImage(photo);
}

void CropImage::renderThroughMask(RenderTexture& screen, Vec2 shift) {
    const auto mask = makeSprite("design_by_me/crop.png");
    mask->setPosition(screenCenter() + shift);
    mask->setScale(2);
    mask->setBlend(kOverwrite);

    const Vec2 place = image->position();
    image->setPosition(place + shift);
    image->setBlend(kThroughMask);
    screen.render([&](Renderer& renderer) {
        onDraw(renderer);
        mask->visit(renderer);
        image->visit(renderer);
    });
    image->setBlend({});
    image->setPosition(place);
}

bool CropImage::saveDifferentSizeHeadImage(const RenderTexture& photo) const {
    return photo.saveToFile(fmt::format("{}/{}", Config::headImageCrop, imageName));
}

/// Each pass begins with a shade that deepens towards the top of the screen.
void CropImage::onDraw(Renderer& renderer) {
    constexpr Color kClear = kBlack.faded(kTransparent);
    constexpr Color kShade = kBlack.faded(static_cast<Opacity>(0.7 * kOpaque));
    const auto [width, height] = Config::visibleSize;
    const std::array<ColoredPoint, 4> corners{
        {{{0, 0}, kClear}, {{width, 0}, kClear}, {{0, height}, kShade}, {{width, height}, kShade}}};
    renderer.fillStrip({}, corners);

    logLine("draw times {}", ++drawCount);
    if (const unsigned error = renderer.takeError()) {
        logLine("OpenGL error 0x{:04X} in {} {} {}\n", error, "jni/../../../Classes/CropImage/CropImageScene", "onDraw",
                353);
    }
}

}  // namespace vantor
