/*
 * Builds the pop-up's picture and runs it on one timeline counted in frames. The constructor lays
 * out the layers with title and badge parked off to the left; initData, setRank and setLap fill in
 * the contents, and startAnimation then schedules the shake, the fade in, the slide in and the way
 * out. Subclasses add the moves of the cards, and the chain ends in removeLayer, which tells the
 * delegate.
 */
#include "LapClear/LapClear.h"

#include <cstdlib>

#include <fmt/core.h>

namespace vantor {
namespace {

// Relative steps in design units, multiplied by the amplitude. They add up to {1, 6}, so at
// amplitude 2 the page stands at {2, 12} before the closing steps bring it home.
constexpr std::array<Vec2, 8> kShake{
    {{-10, 0}, {30, -10}, {-25, 7}, {3, 3}, {-10, 6}, {10, 3}, {10, -10}, {-7, 7}},
};
constexpr float kSmallShake = 2;
constexpr float kBigShake = 8;

Vec2 titleSlide() {
    return {S(2589) + Config::leftRightMargin, 0};
}

Vec2 badgeSlide() {
    return {S(2652) + Config::leftRightMargin, 0};
}

void playFlySound() {
    Config::playShortEffect("SPACESHIP FLYING_16bit 44hz MONO.mp3");
}

void playBombSound() {
    Config::playShortEffect("SOUND EFFECTS SCI FI SPACE JET PASS16 bit 44hz MONO.mp3");
}

}  // namespace

LapClear::LapClear(std::string_view title, Direction direction) : direction(direction) {
    initUI(title);
    setTouchEnabled(true);
}

void LapClear::initUI(std::string_view title) {
    background = addCentered(*this, "lap_clear/bg_lap_clear.jpg");
    slashBackground = addChild(BackgroundSlash::create());
    // Parked one slide to the left; overTakeAnimation moves each layer by the same amount, which
    // lands it at zero.
    titleLayer = addChildAt(Layer::create(), -titleSlide(), 1);
    rankLayer = addChildAt(Layer::create(), -badgeSlide(), 1);
    firstFrame = addChild(PlayerFrame::create(isRising()), 1);
    // The higher order puts this card over the first one.
    secondFrame = addChild(PlayerFrame::create(isRising()), 2);

    titleImage = titleLayer->addChildAt(makeSprite(title), {screenLeft() - S(700) - Config::unSeeMargin, S(1267)},
                                        Anchor::kLeft);
    addBadge();
    addSlashes();
}

void LapClear::addBadge() {
    rankImage = rankLayer->addChildAt(makeSprite("lap_clear/lap_clear_ranking_1.png"),
                                      {titleImage->boundingBox().right() + S(90), S(1382)}, Anchor::kRight);
    const Vec2 center = rankImage->boundingBox().origin + S({735, 225});
    rankLayer->addChildAt(makeSprite(fmt::format("lap_clear/lap_clear_{}_frame.png", directionName())), center);
    directionArrow = rankLayer->addChildAt(makeSprite(fmt::format("lap_clear/lap_clear_{}.png", directionName())),
                                           center + S({25, 0}));
}

void LapClear::initData(PlayerTimer& first, PlayerTimer& second) {
    const auto fill = [](PlayerFrame& card, const PlayerTimer& timer) {
        card.setPlayerData(timer.player->head_image, timer.player->name,
                           Config::formatTimeWithDim(timer.getTotalTime()), comparePreviousLapTime(timer));
    };
    fill(*firstFrame, first);
    fill(*secondFrame, second);
    // Kept for tellDelegate, which dereferences both, so initData has to run before the animation
    // ends with a delegate set.
    firstTimer = &first;
    secondTimer = &second;
}

std::string LapClear::comparePreviousLapTime(const PlayerTimer& timer) {
    // The first lap has nothing before it. Example: laps of 5230 and 5465 ticks differ by 235,
    // (235 + 5) / 10 gives 24 tenths, and the text is "+2.4"; a difference of -4 gives 0 tenths
    // and "0.0".
    if (timer.currentLap < 2) return PlayerFrame::kNoDifference;
    // The difference of the two laps in tenths, halves away from zero; one that rounds to none has no sign.
    const int difference = timer.lap(timer.currentLap).ticks - timer.lap(timer.currentLap - 1).ticks;
    const int tenths = (std::abs(difference) + 5) / 10;
    const char* sign = tenths == 0 ? "" : difference > 0 ? "+" : "-";
    return fmt::format("{}{}.{}", sign, tenths / 10, tenths % 10);
}

void LapClear::setRank(int position) {
    if (position < 0 || position >= Station::kLastDrone) return;
    setPicture(*rankImage, fmt::format("lap_clear/lap_clear_ranking_{}.png", position + 1));
}

void LapClear::setLap(int lap) {
    titleLayer->addChildAt(Config::generateCustomFont2(fmt::format("LAP {} CLEAR", lap)),
                           {screenLeft() + S(1045) - Config::unSeeMargin, titleImage->boundingBox().bottom() + S(100)});
}

void LapClear::startAnimation() {
    playFlySound();
    background->setOpacity(kTransparent);
    slashBackground->hideBG();
    updateSlashPos();
    slashAnimation();

    const Vec2 nudge = S({30, 69}) * (isRising() ? 1 : -1);
    // The arrow starts one nudge back and makes it up from frame 41, just when the badge has
    // landed: 29 + 3 + 9.
    directionArrow->setPosition(directionArrow->position() - nudge);
    directionArrow->run(sequence(delay(frames(41)), moveBy(frames(6), nudge)));

    after(frames(9), [this] { shapeAnimation(kSmallShake); });
    after(frames(12), [this] { backgroundInAnimation(); });
    after(frames(29), [this] { overTakeAnimation(); });
    after(frames(92), [this] { overTakeOutAnimation(); });
}

void LapClear::shapeAnimation(float amplitude) {
    Actions steps;
    for (const Vec2 step : kShake) steps.push_back(moveBy(frames(1), S(step * amplitude)));
    steps.push_back(moveBy(frames(1), S({3, -10})));
    steps.push_back(moveTo(frames(1), {}));
    // Moves add up, so two shakes that end together would overshoot the way back.
    steps.push_back(call([page = parent()] { page->setPosition({}); }));
    // Runs on the parent, so the whole page shakes, not just this layer.
    parent()->run(sequence(std::move(steps)));
}

void LapClear::shapeAnimation2() {
    playBombSound();
    shapeAnimation(kBigShake);
}

void LapClear::backgroundInAnimation() {
    background->run(fadeIn(frames(4)));
    fadeDescendants(*slashBackground, fadeIn, frames(4));
}

void LapClear::overTakeAnimation() {
    titleLayer->run(moveBy(frames(12), titleSlide()));
    // Waits 3 and moves for 9, so it stops together with the title after 12 frames.
    rankLayer->run(sequence(delay(frames(3)), moveBy(frames(9), badgeSlide())));
}

void LapClear::overTakeOutAnimation() {
    rankLayer->run(moveBy(frames(11), S({0, 1075})));
    titleLayer->run(sequence(delay(frames(1)), moveBy(frames(11), S({0, 1225}))));
    // The end of the timeline: 92 + 6 frames to here, and 8 more of fading, make 106.
    after(frames(6), [this] { backgroundOutAnimation(); });
}

void LapClear::backgroundOutAnimation() {
    background->run(fadeOut(frames(8)));
    fadeDescendants(*slashBackground, fadeOut, frames(8));
    after(frames(8), [this] { removeLayer(); });
}

void LapClear::removeLayer() {
    Config::recoverBackgroundSound();
    removeFromParent();
    if (delegate) tellDelegate();
}

}  // namespace vantor
