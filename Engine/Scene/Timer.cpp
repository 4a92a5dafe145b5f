/*
 * Counts up the time waited and fires when it reaches the first delay or the interval.
 */
#include "Scene/Timer.h"

#include <algorithm>

namespace engine {

Timer::Timer(double interval, double firstDelay, std::function<void(float)> callback)
    : firstDelay_(toDuration(firstDelay)), callback_(std::move(callback)) {
    setInterval(interval);
}

void Timer::setInterval(double seconds) {
    interval_ = toDuration(seconds);
    // A zero interval would be due again right after firing, so time could never move on.
    if (interval_ == Duration::zero()) interval_ = toDuration(frames(1));
}

Duration Timer::untilEvent() const {
    const Duration wait = firstDelay_ > Duration::zero() ? firstDelay_ : interval_;
    // A shortened interval may already be exceeded: 3 s waited of 2 gives zero.
    return std::max(wait - waited_, Duration::zero());
}

bool Timer::fire(Node& /*node*/) {
    firstDelay_ = waited_ = Duration::zero();
    callback_(static_cast<float>(toSeconds(interval_)));
    return false;
}

}  // namespace engine
