#pragma once

#include <map>
#include <string>
#include <vector>

namespace testing_support {

/// Keeps count of the game's pages and overlays as they come up.
class Visits {
public:
    /// Counts what was not on the screen at the last look.
    void look();

    std::vector<std::string> missed() const;
    /// How often each has come up, on one line.
    std::string summary() const;

private:
    std::map<std::string, int> counts_;
    std::vector<std::string> lastShown_;
};

}  // namespace testing_support
