/*
 * Draws one part of a texture over the node's content box. The ways of setting a picture end in
 * setFrame, which also gives the node the part's own size. Without a texture the frame is empty,
 * the size falls back to that of an empty frame, and draw does nothing.
 */
#include "Render/Sprite.h"

#include "Render/Renderer.h"
#include "Render/TextureCache.h"

namespace engine {

Sprite::Sprite(const std::string& file) {
    setAnchor(Anchor::kCenter);
    setTexture(file);
}

Ref<Sprite> Sprite::create(const Ref<Texture>& texture) {
    auto sprite = create();
    sprite->setTexture(texture);
    return sprite;
}

void Sprite::setTexture(const std::string& file) {
    setTexture(TextureCache::instance().get(file));
}

void Sprite::setTexture(const Ref<Texture>& texture) {
    setFrame(texture ? SpriteFrame{texture->name(), texture, {{}, texture->size().asPoints()}} : SpriteFrame{});
}

void Sprite::setFrame(SpriteFrame frame) {
    frame_ = std::move(frame);
    Node::setContentSize(frame_.pixels.size);
}

// A texture that came from no file has an empty name, so it is drawn but not reported here.
std::optional<Appearance> Sprite::appearance() const {
    if (frame_.name.empty()) return std::nullopt;
    return Appearance{Appearance::Kind::Picture, frame_.name};
}

void Sprite::draw(Renderer& renderer, const Transform& transform, Color tint) {
    if (!frame_.texture) return;
    const auto [width, height] = frame_.texture->size().asPoints();
    const Rect& part = frame_.pixels;
    // A part 64 wide at x 128 of a texture 256 wide gets left 0.5 and width 0.25.
    const Rect source{{part.left() / width, part.bottom() / height}, {part.width() / width, part.height() / height}};
    renderer.drawPicture(transform, contentBox(), *frame_.texture, source, tint, blend_);
}

}  // namespace engine
