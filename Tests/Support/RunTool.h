#pragma once

#include <cstdlib>
#include <stdexcept>
#include <string>
#include <utility>

#include <fmt/core.h>

namespace testing_support {

/// Runs a shell command, such as one that makes or converts sound; throws if it fails.
template <class... Arguments>
void runTool(fmt::format_string<Arguments...> format, Arguments&&... arguments) {
    const std::string command = fmt::format(format, std::forward<Arguments>(arguments)...);
    if (std::system(command.c_str()) != 0) throw std::runtime_error("failed: " + command);
}

}  // namespace testing_support
