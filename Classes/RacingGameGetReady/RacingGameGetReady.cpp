/*
 * Plays the countdown as animations that are all queued at construction, with delays in seconds to
 * put them in order. The digits fade out by themselves, while the two letters stay and are kept in
 * members, so that the closing fade can reach them together with the background.
 */
#include "RacingGameGetReady/RacingGameGetReady.h"

#include <fmt/core.h>

namespace vantor {
namespace {

constexpr float kLine = 1250;
constexpr double kFade = frames(5);

/// From the design area, which lies in the middle of a wider screen.
Vec2 onScreen(Vec2 designPoint) {
    return S(designPoint) + Vec2{screenLeft() + Config::leftRightMargin, 0};
}

}  // namespace

RacingGameGetReady::RacingGameGetReady(int count) {
    initUI();
    runAnimation(count);
}

void RacingGameGetReady::initUI() {
    background = addCentered(*this, "racing/bg_get_ready.jpg");
    slash = addChild(BackgroundSlash::create());
    picture = addChildAt(makeSprite("racing/get_ready_img.png"), {Config::centerX, S(300)});
    hint = addChildAt(Config::generateCustomFont8("Cross the station to start timing."),
                      {Config::centerX - S(525), S(500)});
}

void RacingGameGetReady::runAnimation(int count) {
    // Counting from 3, the digits start at 0, 1 and 2 seconds, the letters at 3, and the fade-out
    // of the whole display at 4.
    for (int digit = count; digit >= 1; --digit) showDigit(digit, count - digit);
    letterG = showLetter('g', count, {1216, 1912}, {1036, 1181}, {1056, kLine});
    letterO = showLetter('o', count, {1516, 526}, {1676, 1319}, {1656, kLine});
    after(count + 1, [this] { runAnimationfadeOutReadyGoLayer(); });
}

void RacingGameGetReady::showDigit(int digit, double start) {
    const auto sprite = makeSprite(fmt::format("font_image/letter_{}_italic_xl.png", digit));
    addChildAt(sprite, {Config::centerX, S(kLine)});
    // The sprite is on the layer from the start, so it has to stay unseen until its delay is over.
    sprite->setOpacity(kTransparent);
    sprite->setTurn(-90);

    // The digit overshoots to one and a half times its size and dips to 0.8 before it settles at
    // 1, turning upright meanwhile.
    auto swell = sequence(scaleTo(frames(10), 1.5f), delay(frames(2)), scaleTo(0.15, 0.8f), scaleTo(0.15, 1));
    sprite->run(
        sequence(delay(start), together(fadeIn(kFade), std::move(swell), turnTo(frames(20), 0)), fadeOut(kFade)));
}

Ref<Sprite> RacingGameGetReady::showLetter(char letter, double start, Vec2 from, Vec2 overshoot, Vec2 rest) {
    auto sprite = addChildAt(makeSprite(fmt::format("font_image/letter_{}_cap_italic_xl.png", letter)), onScreen(from));
    sprite->setOpacity(kTransparent);

    auto flight = sequence(moveTo(frames(5), onScreen(overshoot)), delay(frames(1)), moveTo(frames(3), onScreen(rest)));
    sprite->run(sequence(delay(start), together(fadeIn(frames(3)), std::move(flight))));
    return sprite;
}

void RacingGameGetReady::runAnimationfadeOutReadyGoLayer() {
    for (const auto& sprite : {background, picture, letterG, letterO}) sprite->run(fadeOut(kFade));
    slash->hideBG();
    hideLabel();
}

// hint is a layer, so the fade is given to the nodes inside it.
void RacingGameGetReady::hideLabel() {
    fadeDescendants(*hint, fadeOut, kFade);
}

}  // namespace vantor
