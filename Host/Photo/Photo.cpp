#include "Photo/Photo.h"

namespace host {

std::optional<engine::Image> readPhoto(const std::string& path) {
    return engine::Image::load(path);
}

std::optional<engine::Image> takePhoto() {
    return std::nullopt;
}

}  // namespace host
