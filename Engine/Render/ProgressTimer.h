#pragma once

#include "Render/Sprite.h"

namespace engine {

/// Shows a share of a sprite's picture, as a sector or as a bar. Anchored at its centre.
/// The sprite's own opacity counts as well, and its actions run.
class ProgressTimer : public Node {
public:
    enum class Type {
        Radial,  ///< clockwise from twelve o'clock
        Bar      ///< from the left
    };

    ProgressTimer(Ref<Sprite> sprite, Type type);
    static Ref<ProgressTimer> create(Ref<Sprite> sprite, Type type) {
        return make<ProgressTimer>(std::move(sprite), type);
    }

    const Ref<Sprite>& sprite() const { return sprite_; }
    float percentage() const { return percentage_; }
    /// Kept within 0 to 100.
    void setPercentage(float percentage);
    /// Counter-clockwise, or from the right.
    void setReverseDirection(bool reverse) { isReversed_ = reverse; }

    Size contentSize() const override { return sprite_->contentSize(); }
    std::optional<Appearance> appearance() const override;

protected:
    void draw(Renderer& renderer, const Transform& transform, Color tint) override;

private:
    Ref<Sprite> sprite_;
    Type type_;
    float percentage_ = 0;
    bool isReversed_ = false;
};

}  // namespace engine
