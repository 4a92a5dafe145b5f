#pragma once

#include <map>
#include <string>
#include <vector>

#include "Render/Sprite.h"

namespace engine {

/// Several pictures in one texture, and a property list that says where each lies.
class FrameSheet {
public:
    /// A missing or broken list is logged once, and has no frames.
    explicit FrameSheet(std::string file);

    /// A frame that the sheet lacks is logged once, and draws nothing.
    SpriteFrame frame(const std::string& name) const;

private:
    std::string file_;
    std::map<std::string, SpriteFrame> frames_;
};

/// Shows each frame in turn on `sprite`, which is the node that is to run the action.
ActionPtr animate(Sprite& sprite, const std::vector<SpriteFrame>& spriteFrames, double secondsEach);

}  // namespace engine
