/*
 * Runs queued events in order of their stamps while moving time towards a given moment. advanceTo
 * takes one due event at a time, and only when none is due does it let time pass, through the
 * director or, when that is not animating, through timeInBackground_. The mutex guards the queue
 * alone.
 */
#include "Activity/Timeline.h"

#include <algorithm>

#include "Scene/Director.h"

namespace host {
namespace {

using engine::Director;

constexpr Duration kPollingInterval = engine::toDuration(0.05);

}  // namespace

Duration Timeline::now() const {
    return Director::instance().now() + timeInBackground_;
}

void Timeline::at(Duration stamp, Event event) {
    const std::scoped_lock lock(mutex_);
    events_.emplace(stamp, std::move(event));
}

void Timeline::when(std::function<bool()> condition, Event event) {
    at(now() + kPollingInterval, [this, condition = std::move(condition), event = std::move(event)] {
        // Puts itself back in the queue until the condition holds, so the test runs every 0.05
        // seconds of timeline time.
        condition() ? event() : when(condition, event);
    });
}

Duration Timeline::nextStamp() const {
    const std::scoped_lock lock(mutex_);
    return events_.empty() ? engine::kNever : events_.begin()->first;
}

void Timeline::advanceTo(Duration moment) {
    while (!Director::instance().hasEnded()) {
        if (const Event event = takeDueEvent()) {
            // Runs without the lock, so an event may itself add events.
            event();
        } else if (now() < moment) {
            // From 1.0 towards 2.0 with an event at 1.5, the step is 0.5. An overdue stamp is
            // raised to the present, and kNever is cut to the moment.
            elapse(std::clamp(nextStamp(), now(), moment) - now());
        } else {
            return;
        }
    }
}

Timeline::Event Timeline::takeDueEvent() {
    const std::scoped_lock lock(mutex_);
    if (events_.empty() || events_.begin()->first > now()) return nullptr;
    return std::move(events_.extract(events_.begin()).mapped());
}

void Timeline::elapse(Duration span) {
    Director& director = Director::instance();
    if (director.isAnimating()) {
        // A frame at most, so that what the game asks of the host meanwhile is answered within a frame.
        director.advance(std::min(span, director.animationInterval()));
    } else {
        timeInBackground_ += span;
    }
}

}  // namespace host
