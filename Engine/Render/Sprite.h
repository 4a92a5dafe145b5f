#pragma once

#include <string>

#include "Render/Batch.h"
#include "Scene/Node.h"

namespace engine {

/// A named part of a texture.
struct SpriteFrame {
    std::string name;
    Ref<Texture> texture;
    Rect pixels;  ///< from the texture's top-left corner
};

/// A picture, anchored at its centre. It takes the size of whatever picture it is given; "" draws nothing.
class Sprite : public Node {
public:
    explicit Sprite(const std::string& file = "");
    static Ref<Sprite> create(const std::string& file = "") { return make<Sprite>(file); }
    static Ref<Sprite> create(const Ref<Texture>& texture);

    void setTexture(const std::string& file);
    void setTexture(const Ref<Texture>& texture);
    void setFrame(SpriteFrame frame);
    /// Null when there is no picture, or it could not be loaded.
    const Ref<Texture>& texture() const { return frame_.texture; }

    void setBlend(Blend blend) { blend_ = blend; }

    std::optional<Appearance> appearance() const override;

protected:
    void draw(Renderer& renderer, const Transform& transform, Color tint) override;

private:
    SpriteFrame frame_;
    Blend blend_;
};

}  // namespace engine
