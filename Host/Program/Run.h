#pragma once

#include "Activity/Activity.h"
#include "Script/LineReader.h"

/// The two ways to run the game. Each throws `UsageError` at a bad script line, unless it was typed at a terminal.
namespace host {

/// Plays the script in simulated time, until it or the game ends.
void runHeadless(Activity& activity, LineReader& script);

/// Follows the wall clock until the game ends or its window is closed, whatever becomes of the script.
void runInWindow(Activity& activity, LineReader& script);

}  // namespace host
