/*
 * Keeps nine slashes moving, each in its own lane. A pass moves a slash to a turning line beyond
 * the screen; the callback at its end picks new pictures, puts the slash back at the opposite line
 * and starts the next pass. This chain goes on until `stopped` is set. The first pass differs, as
 * it starts at the lane's own point and not at a line.
 */
#include "BackgroundSlash/BackgroundSlash.h"

#include <fmt/core.h>

#include "BackgroundSlash/SingleSlash.h"
#include "Core/Random.h"

namespace vantor {
namespace {

// The picture names of one variant, as patterns with a gap for a digit.
struct PictureSet {
    std::string_view rising;
    std::string_view falling;
    /// The digits that may stand for {} in the two names.
    std::string_view bigSet;
    std::string_view smallSet;

    std::string getRandomBigSlash(bool isRising) const { return pickFrom(bigSet, isRising); }
    std::string getRandomSmallSlash(bool isRising) const { return pickFrom(smallSet, isRising); }

    // Both bounds can be drawn, hence the size less one, and a set must not be empty. With "34567"
    // the choice is 0 to 4, and 2 gives the digit 5: "common/bg_slash_b_5.png" for a rising slash
    // of the default variant. The pattern is chosen while running, which fmt accepts only through
    // `fmt::runtime`.
    std::string pickFrom(std::string_view digits, bool isRising) const {
        const int choice = Random::instance().between(0, static_cast<int>(digits.size()) - 1);
        return fmt::format(fmt::runtime(isRising ? rising : falling), digits[static_cast<std::size_t>(choice)]);
    }
};

/// In the order of `BackgroundSlash::Variant`.
constexpr std::array kPictureSets{
    PictureSet{"common/bg_slash_b_{}.png", "common/bg_slash_b_{}b.png", "34567", "12"},
    PictureSet{"racing/bg_slash_{}.png", "racing/bg_slash_{}b.png", "1348", "2567"},
    PictureSet{"common/bg_slash_{}.png", "common/bg_slash_{}.png", "12345678", "12345678"},
};

constexpr double kLeanInDegrees = 25;
/// How far beyond the screen a slash turns round.
constexpr float kOvershoot = 600;

/// How far a slash moves sideways while it rises or falls by `height`.
int driftOver(double height) {
    // The tangent of 25 degrees is about 0.466, so a height of 1000 gives a drift of 466, cut to a
    // whole number.
    return static_cast<int>(std::tan(Config::degrees_to_radians(kLeanInDegrees)) * height);
}

/// The seconds that a whole pass takes.
int randomUseTime() {
    return Random::instance().between(3, 15);
}

}  // namespace

BackgroundSlash::BackgroundSlash(Variant variant)
    : variant(variant), bottomY(static_cast<int>(S(-kOvershoot))), topY(static_cast<int>(screenTop() + S(kOvershoot))) {
    initSlash();
}

void BackgroundSlash::hideBG() {
    fadeDescendants(*this, fadeOut, frames(5));
    // Fading leaves the moves running. Each slash still finishes its pass, and `slashEnd` then
    // starts no other.
    stopped = true;
}

void BackgroundSlash::initSlash() {
    const float left = screenLeft();
    const float middle = Config::centerX;
    const float right = screenRight();
    const auto bottom = static_cast<float>(bottomY);
    const auto top = static_cast<float>(topY);

    // Rising slashes drift to the right and falling ones to the left, so each lane is shifted by
    // 500 against its drift.
    for (const Vec2 lane : {Vec2{left, S(1000)}, {middle, S(100)}, {right, S(1000)}, {left, bottom}, {right, bottom}}) {
        generateSlashSet(lane - Vec2{S(500), 0}, Direction::Rising);
    }
    for (const Vec2 lane : {Vec2{left, S(2000)}, {middle, S(1500)}, {right, S(2000)}, {middle, top}}) {
        generateSlashSet(lane + Vec2{S(500), 0}, Direction::Falling);
    }
}

void BackgroundSlash::generateSlashSet(Vec2 start, Direction direction) {
    // This layer keeps the slash as its child, so the reference stays good for the callbacks of
    // later passes.
    SingleSlash& slash = *addChild(SingleSlash::create(start));
    choosePictures(slash, direction);

    // The first pass starts part of the way along, and is shorter in proportion.
    const double height = std::abs(turningLine(direction) - static_cast<double>(start.y));
    const int drift = driftOver(height);
    // For a travel of 2000, a start 1000 from the turning line and a drawn time of 10, the way is
    // 1103 long and 1103 * 10 / 2000 gives 5 seconds. Multiplying first matters, since the
    // division drops the fraction.
    const int seconds = static_cast<int>(std::hypot(height, drift)) * randomUseTime() / travel();
    runPass(slash, direction, drift, seconds);
}

void BackgroundSlash::runPass(SingleSlash& slash, Direction direction, int drift, double seconds) {
    const Vec2 target{slash.position().x + static_cast<float>(direction == Direction::Rising ? drift : -drift),
                      static_cast<float>(turningLine(direction))};
    // The next pass is started from a callback and not by a repeated action, because each pass has
    // its own pictures and duration.
    slash.run(sequence(moveTo(seconds, target), call([this, &slash, direction] { slashEnd(slash, direction); })));
}

void BackgroundSlash::slashEnd(SingleSlash& slash, Direction direction) {
    if (stopped) return;
    choosePictures(slash, direction);
    // The x returns to the lane's start. Without this the drift of every pass would add up and
    // carry the slash away sideways.
    slash.setPosition({std::trunc(slash.start.x), static_cast<float>(direction == Direction::Rising ? bottomY : topY)});
    runPass(slash, direction, driftOver(travel()), randomUseTime());
}

void BackgroundSlash::choosePictures(SingleSlash& slash, Direction direction) const {
    // The variant's number is the index, so the table must keep the order of the enum.
    const PictureSet& set = kPictureSets.at(static_cast<std::size_t>(variant));
    const bool isRising = direction == Direction::Rising;
    setPicture(*slash.bigSprite, set.getRandomBigSlash(isRising));
    setPicture(*slash.smallSprite1, set.getRandomSmallSlash(isRising));
    setPicture(*slash.smallSprite2, set.getRandomSmallSlash(isRising));
    slash.ranVisibleSub();
}

}  // namespace vantor
