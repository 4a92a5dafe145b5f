#pragma once

#include "Common/Layout.h"

namespace vantor {

/// One big slash with two small companions.
class SingleSlash : public Layer {
public:
    explicit SingleSlash(Vec2 start) : start(start) { setPosition(start); }
    static Ref<SingleSlash> create(Vec2 start) { return make<SingleSlash>(start); }

    /// Shows each companion one time in three, at a new place on its side of the big slash.
    void ranVisibleSub();

    /// Where the slash was first placed; its x fixes the lane.
    const Vec2 start;
    const Ref<Sprite> bigSprite = addChild(Sprite::create());
    const Ref<Sprite> smallSprite1 = addChild(Sprite::create());
    const Ref<Sprite> smallSprite2 = addChild(Sprite::create());
};

}  // namespace vantor
