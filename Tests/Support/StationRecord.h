#pragma once

#include <vector>

namespace testing_support {

/// The station's record of a drone, from its lap times in tenths of a second.
std::vector<int> recordOf(int drone, const std::vector<int>& tenths);

}  // namespace testing_support
