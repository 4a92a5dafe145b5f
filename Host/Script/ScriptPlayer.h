#pragma once

#include <string>
#include <string_view>

#include "Activity/Activity.h"
#include "Script/Steps.h"

namespace host {

/// Lays a script's lines out on the timeline, one after the other.
/// When the timeline reaches a bad one it throws `UsageError`, as `NAME:LINE: what is wrong`.
class ScriptPlayer {
public:
    enum class BadLines { EndTheRun, AreSkipped };

    /// The timeline must not be advanced after the player has gone.
    ScriptPlayer(Activity& activity, std::string name, BadLines badLines = BadLines::EndTheRun);

    /// The line begins when those before it are over, but not before it has arrived. Any one thread may call it.
    void schedule(std::string_view line, Duration arrival);
    /// Plays the line to its end in simulated time.
    void play(std::string_view line);

private:
    void perform(const Step& step, int lineNumber) const;

    Activity& activity_;
    std::string name_;
    BadLines badLines_;
    int lineCount_ = 0;
    Duration end_{};
};

}  // namespace host
