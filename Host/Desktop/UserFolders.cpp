/*
 * Finds the user's folders from the environment: an absolute path in the XDG variable comes first,
 * then the usual place under HOME, and with neither the result is empty. The pictures folder takes
 * one more step, through the desktop's settings file.
 */
#include "Desktop/UserFolders.h"

#include <cstdlib>
#include <fstream>
#include <iomanip>
#include <sstream>

namespace host {
namespace {

using Folder = std::optional<std::filesystem::path>;

Folder namedBy(const char* variable) {
    // Unset, empty and relative values all count as not named.
    const char* value = std::getenv(variable);
    return value && *value == '/' ? Folder(value) : std::nullopt;
}

Folder inHome(std::string_view name) {
    const Folder home = namedBy("HOME");
    return home ? Folder(*home / name) : std::nullopt;
}

Folder baseFolder(const char* variable, std::string_view usualPlace) {
    const Folder named = namedBy(variable);
    return named ? named : inHome(usualPlace);
}

}  // namespace

Folder userDataFolder() {
    return baseFolder("XDG_DATA_HOME", ".local/share");
}

// Its name depends on the user's language, so the desktop keeps it in a file.
Folder userPicturesFolder() {
    constexpr std::string_view kKey = "XDG_PICTURES_DIR=";
    constexpr std::string_view kHome = "$HOME/";

    std::ifstream file;
    if (const Folder settings = baseFolder("XDG_CONFIG_HOME", ".config")) file.open(*settings / "user-dirs.dirs");
    // If no file was opened, the first `getline` fails and the fallback below is used.
    for (std::string line; std::getline(file, line);) {
        std::string place;
        if (line.starts_with(kKey)) std::istringstream(line.substr(kKey.size())) >> std::quoted(place);
        // With HOME=/home/u, the line `XDG_PICTURES_DIR="$HOME/Bilder"` gives /home/u/Bilder.
        if (place.starts_with(kHome)) return inHome(place.substr(kHome.size()));
        if (place.starts_with('/')) return place;
    }
    return inHome("Pictures");
}

}  // namespace host
