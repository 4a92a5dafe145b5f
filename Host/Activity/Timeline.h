#pragma once

#include <functional>
#include <map>
#include <mutex>

#include "Core/Time.h"

namespace host {

using engine::Duration;

/// Moves engine time, and lets everything that comes from outside happen at its own moment in it.
/// Its time is the director's, but goes on in the background, where the director's stands still.
class Timeline {
public:
    using Event = std::function<void()>;

    Duration now() const;

    /// Events of one stamp keep their order, and one that is overdue happens next. Any thread may call it.
    void at(Duration stamp, Event event);
    /// Happens as soon as the game's present call has returned.
    void post(Event event) { at(Duration::min(), std::move(event)); }
    /// Happens soon after the condition has come true.
    void when(std::function<bool()> condition, Event event);

    /// `kNever` when nothing is waiting.
    Duration nextStamp() const;
    /// Stops early if the game ends.
    void advanceTo(Duration moment);

private:
    Event takeDueEvent();
    void elapse(Duration span);

    mutable std::mutex mutex_;
    std::multimap<Duration, Event> events_;
    Duration timeInBackground_{};
};

}  // namespace host
