#pragma once

#include <filesystem>
#include <string_view>

namespace host {

/// A PNG's path in the folder that no file has yet, such as `photo-20260305-214107-1.png`.
std::filesystem::path freshPicturePath(const std::filesystem::path& folder, std::string_view prefix);

}  // namespace host
