#include "Activity/FreshName.h"

#include <atomic>

#include <fmt/chrono.h>

namespace host {

std::filesystem::path freshPicturePath(const std::filesystem::path& folder, std::string_view prefix) {
    // The game may move a file on and still go by its name, so no name is given twice even when it is free again.
    static std::atomic<int> serial = 0;

    const std::tm now = fmt::localtime(std::time(nullptr));
    for (std::error_code unreadable;;) {
        auto path = folder / fmt::format("{}-{:%Y%m%d-%H%M%S}-{}.png", prefix, now, ++serial);
        if (!exists(path, unreadable)) return path;
    }
}

}  // namespace host
