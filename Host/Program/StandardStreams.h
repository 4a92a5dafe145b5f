#pragma once

namespace host {

/// Leaves standard output to the dumps and standard error to the log, which no reader can end the game by leaving.
/// Call it before any file is opened.
void claimStandardStreams();

}  // namespace host
