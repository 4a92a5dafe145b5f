/*
 * Shows or hides a slash's two companions by chance and scatters them about the big one.
 */
#include "BackgroundSlash/SingleSlash.h"

#include "Core/Random.h"

namespace vantor {
namespace {

float randomOffset(float lowest, float highest) {
    // The bounds are scaled first and then cut, as the generator draws whole numbers.
    return static_cast<float>(Random::instance().between(static_cast<int>(S(lowest)), static_cast<int>(S(highest))));
}

void scatter(Sprite& companion, float leftmost, float rightmost) {
    companion.setVisible(Random::instance().between(0, 2) == 0);
    companion.setPosition({randomOffset(leftmost, rightmost), randomOffset(-200, 500)});
}

}  // namespace

void SingleSlash::ranVisibleSub() {
    // The two ranges lie on either side of 0, so the companions cannot share a place.
    scatter(*smallSprite1, -400, -200);
    scatter(*smallSprite2, 100, 400);
}

}  // namespace vantor
