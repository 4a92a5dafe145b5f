/*
 * Turns elapsed time into eased progress for a Tween's apply, leaving the value 1 to fire.
 */
#include "Scene/Action.h"

#include <algorithm>
#include <cmath>

namespace engine {

void Tween::begin(Node& node) {
    elapsed_ = Duration::zero();
    prepare(node);
}

void Tween::elapse(Node& node, Duration span) {
    elapsed_ += span;
    const auto share = static_cast<float>(toSeconds(elapsed_) / toSeconds(length_));
    // Halfway through at rate 2, progress is 0.25.
    const float progress = rate_ == 1 ? share : std::pow(share, rate_);
    // The whole length may have elapsed before fire is called, hence the cap.
    apply(node, std::min(progress, std::nextafter(1.0f, 0.0f)));
}

bool Tween::fire(Node& node) {
    apply(node, 1);
    return true;
}

}  // namespace engine
