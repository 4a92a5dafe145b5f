#pragma once

#include <cstddef>
#include <functional>
#include <string_view>
#include <vector>

#include "Core/Time.h"

namespace host {

class Activity;

/// A pause, and what is done after it. The deed throws `UsageError` if it cannot be done.
struct Step {
    std::function<void(Activity&)> deed;
    engine::Duration pause{};
};

/// A longer line is refused, so that input which never breaks its line cannot fill the memory. A reader need keep
/// no more than one byte beyond it to know.
constexpr std::size_t kLongestLine = 1 << 20;

/// What a script line asks for. Throws `UsageError`, and then no part of the line counts.
std::vector<Step> parseLine(std::string_view line);

}  // namespace host
