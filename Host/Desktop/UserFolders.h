#pragma once

#include <filesystem>
#include <optional>

/// Where the desktop keeps the user's things. Each is empty when the environment names no home for it.
namespace host {

std::optional<std::filesystem::path> userDataFolder();
std::optional<std::filesystem::path> userPicturesFolder();

}  // namespace host
