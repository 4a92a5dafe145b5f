/*
 * Sends a fixed set of arrow sprites across the pop-up, up or down with its direction. addSlashes
 * makes one sprite per table entry, updateSlashPos puts each at its start and slashAnimation flies
 * it from there; the three share the index, so slashes and kStreaks must keep the same order. The
 * moves go to absolute points, so the start positions must be set first.
 */
#include <optional>

#include <fmt/core.h>

#include "LapClear/LapClear.h"

namespace vantor {
namespace {

/// A wait and then a straight move, both in frames.
struct Leg {
    int wait;
    int duration;
    Vec2 target;
};

/// How many side margins a streak is shifted to the right, so that the streaks spread over a wide screen.
struct Margins {
    // Rising streaks use one number for both ends of the flight, falling ones have a number for
    // each end.
    float rising, fallingStart, fallingTarget;
};

/// An arrow's way up the screen, in design units. The way down is the same, mirrored through the centre.
struct Streak {
    int picture;
    Margins margins;
    Vec2 start;
    Leg leg;
    std::optional<Leg> secondLeg{};
};

constexpr int kLargestPicture = 1;

// The slowest entry is through after 18 + 38 = 56 frames, well before the pop-up starts to leave
// at 92.
constexpr std::array kStreaks{
    Streak{1, {1, 1, 1}, {594, -1101.5f}, {5, 7, {1322, 928.5f}}, Leg{8, 10, {2085, 2972.5f}}},
    Streak{4, {2, 1, 2}, {1460, -668.5f}, {5, 26, {2700, 2675.5f}}},
    Streak{4, {0, 2, 2}, {-112, -668.5f}, {22, 22, {1128, 2675}}},
    Streak{3, {2, 2, 2}, {1322, -633}, {0, 40, {2536, 2530}}},
    Streak{3, {0, 2, 2}, {127, -479}, {10, 20, {1296, 2609}}},
    Streak{3, {2, 1, 1}, {1831, -479}, {6, 16, {2959.1f, 2485.1f}}, Leg{0, 2, {3000, 2609}}},
    Streak{3, {0, 2, 2}, {307, -479}, {9, 39, {1476, 2609}}},
    Streak{3, {2, 1, 1}, {1597, -479}, {18, 38, {2766, 2609}}},
    Streak{3, {0, 2, 2}, {-117, -497}, {12, 28, {947, 2531}}},
    Streak{3, {0, 2, 2}, {-273, 253}, {3, 35, {584, 2531}}},
    Streak{2, {0, 2, 2}, {-846, -591}, {1, 41, {377, 2713}}},
    Streak{2, {2, 1, 1}, {2016, -591}, {9, 30, {3185, 2713}}},
    Streak{2, {1, 2, 2}, {778, -999}, {7, 46, {2113, 2665}}},
    Streak{2, {0, 2, 2}, {-4, -591}, {11, 21, {1273, 2713}}},
};

Vec2 onScreen(Vec2 point, float margins, bool isRising) {
    constexpr Vec2 kDesignSize{2732, 2048};
    // Falling turns {594, -1101.5} into {2138, 3149.5}. The margins are added after the mirroring,
    // so they push to the right either way.
    return S(isRising ? point : kDesignSize - point) + Vec2{screenLeft() + margins * Config::leftRightMargin, 0};
}

Vec2 startOf(const Streak& streak, bool isRising) {
    return onScreen(streak.start, isRising ? streak.margins.rising : streak.margins.fallingStart, isRising);
}

ActionPtr flightOf(const Streak& streak, bool isRising) {
    const float margins = isRising ? streak.margins.rising : streak.margins.fallingTarget;
    const auto fly = [&](const Leg& leg) {
        return sequence(delay(frames(leg.wait)), moveTo(frames(leg.duration), onScreen(leg.target, margins, isRising)));
    };
    // The second wait counts from the end of the first leg: the first entry takes 5 + 7 + 8 + 10 =
    // 30 frames.
    return streak.secondLeg ? sequence(fly(streak.leg), fly(*streak.secondLeg)) : fly(streak.leg);
}

}  // namespace

void LapClear::addSlashes() {
    for (const Streak& streak : kStreaks) {
        const auto arrow = makeSprite(fmt::format("racing/bg_arrow_{}_{}.png", directionName(), streak.picture));
        slashes.push_back(addChild(arrow, streak.picture == kLargestPicture ? 3 : 2));
    }
}

void LapClear::updateSlashPos() {
    for (std::size_t i = 0; i < slashes.size(); ++i) slashes[i]->setPosition(startOf(kStreaks[i], isRising()));
}

void LapClear::slashAnimation() {
    for (std::size_t i = 0; i < slashes.size(); ++i) slashes[i]->run(flightOf(kStreaks[i], isRising()));
}

}  // namespace vantor
