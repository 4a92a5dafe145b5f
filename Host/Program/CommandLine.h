#pragma once

#include <optional>

#include "Activity/Options.h"

namespace host {

/// Empty when the command line only asked for the help or the version, which has then been printed.
/// Throws `UsageError`, and `StartupError` when there is no place for the data folder.
std::optional<Options> parseCommandLine(int count, const char* const* arguments);

}  // namespace host
