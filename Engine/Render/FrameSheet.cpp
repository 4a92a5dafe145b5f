/*
 * Reads a property list once, in the constructor, into a map from frame name to texture and pixel
 * rectangle, and answers every later lookup from that map. A list or texture that fails to load
 * leaves the map empty, so the failure shows again when `frame` is asked for a name. `animate`
 * strings frames into alternating calls and delays.
 */
#include "Render/FrameSheet.h"

#include <cstdio>
#include <filesystem>

#include <pugixml.hpp>

#include "Core/Files.h"
#include "Render/TextureCache.h"
#include "Scene/Actions.h"

namespace engine {
namespace {

/// In a property list's dictionary each value is the element that follows its key.
pugi::xml_node valueOf(pugi::xml_node dictionary, std::string_view name) {
    for (const pugi::xml_node key : dictionary.children("key")) {
        if (key.child_value() == name) return key.next_sibling();
    }
    // An empty node can itself be searched, and its text is "", so lookups can be chained without
    // checks between them.
    return {};
}

// "{{2,4},{32,16}}" gives the origin (2, 4) and the size 32 by 16. Fewer than four numbers, as in
// an empty text, give none.
std::optional<Rect> parseRect(const char* text) {
    Rect rect;
    auto& [origin, size] = rect;
    const int count = std::sscanf(text, "{{%f ,%f} , {%f ,%f}}", &origin.x, &origin.y, &size.width, &size.height);
    return count == 4 ? std::optional(rect) : std::nullopt;
}

}  // namespace

FrameSheet::FrameSheet(std::string file) : file_(std::move(file)) {
    pugi::xml_document document;
    if (const auto result = document.load_file(Files::instance().pathForReading(file_).c_str()); !result) {
        Files::instance().reportUnreadable(file_, result.description());
        return;
    }

    const pugi::xml_node root = document.child("plist").child("dict");
    const char* textureName = valueOf(valueOf(root, "metadata"), "textureFileName").child_value();
    const auto texture = TextureCache::instance().get(std::filesystem::path(file_).replace_filename(textureName));
    if (!texture) return;

    for (const pugi::xml_node key : valueOf(root, "frames").children("key")) {
        if (const auto pixels = parseRect(valueOf(key.next_sibling(), "frame").child_value())) {
            frames_[key.child_value()] = {key.child_value(), texture, *pixels};
        }
    }
}

SpriteFrame FrameSheet::frame(const std::string& name) const {
    if (const auto found = frames_.find(name); found != frames_.end()) return found->second;
    Files::instance().reportUnreadable(file_, "it has no frame " + name);
    return {};
}

ActionPtr animate(Sprite& sprite, const std::vector<SpriteFrame>& spriteFrames, double secondsEach) {
    Actions steps;
    for (const SpriteFrame& frame : spriteFrames) {
        // The frame is captured by value, because the vector may be gone when the step runs; the
        // sprite is captured by reference and must outlive the action.
        steps.push_back(call([&sprite, frame] { sprite.setFrame(frame); }));
        steps.push_back(delay(secondsEach));
    }
    return sequence(std::move(steps));
}

}  // namespace engine
