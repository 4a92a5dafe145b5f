#include "Station/StreamClock.h"

#include <algorithm>

namespace host {
namespace {

using namespace engine;

constexpr Duration kWatchLength = toDuration(1);
/// In one watch: more than a sound card drifts, and too little to be seen in a lap time.
constexpr Duration kLargestNudge = toDuration(0.000'15);
/// No drift gets this far, so the stream has had a break.
constexpr Duration kSmallestBreak = toDuration(0.05);

}  // namespace

void StreamClock::addBlock(std::int64_t samples, Duration arrival) {
    position_ += samples;
    const Duration implied = arrival - lengthOf(position_);
    if (!watch_) watch_ = Watch{arrival + kWatchLength, implied};
    watch_->origin = std::min(watch_->origin, implied);
    if (!isSettled_) origin_ = watch_->origin;
    if (arrival < watch_->end) return;

    const Duration error = watch_->origin - origin_;
    origin_ += abs(error) < kSmallestBreak ? std::clamp(error, -kLargestNudge, kLargestNudge) : error;
    watch_.reset();
    isSettled_ = true;
}

Duration StreamClock::momentOf(std::int64_t position) {
    return lastMoment_ = std::max(lastMoment_, origin_ + lengthOf(position));
}

Duration StreamClock::lengthOf(std::int64_t samples) const {
    return toDuration(static_cast<double>(samples) / sampleRate_);
}

}  // namespace host
