/*
 * Gives pages their common building blocks: sprites and buttons made from picture names, photos
 * with a fallback, fitted text, rows of buttons, tiles and small animations. Picture names become
 * full paths here, while photos get theirs from a separate lookup. Most helpers add their nodes to
 * the page they are given, which then holds them.
 */
#include "Common/Layout.h"

#include <algorithm>

namespace vantor {

Ref<Sprite> makeSprite(std::string_view picture) {
    return Sprite::create(Config::returnPath(picture));
}

Ref<Button> makeButton(std::string_view picture) {
    return Button::create(Config::returnPath(picture));
}

void setPicture(Sprite& sprite, std::string_view picture) {
    sprite.setTexture(Config::returnPath(picture));
}

namespace {

/// Files are named as a sprite takes them.
void keepFilesReady(Node& page, std::vector<std::string> files) {
    // The work waits a second after the call. The hidden sprites stay children of the page, and so
    // keep their textures in use.
    page.after(1, [&page, files = std::move(files)] {
        for (const std::string& file : files) page.addChild(Sprite::create(file))->setVisible(false);
    });
}

}  // namespace

void keepReady(Node& page, std::vector<std::string> pictures) {
    for (std::string& picture : pictures) picture = Config::returnPath(picture);
    keepFilesReady(page, std::move(pictures));
}

void keepPhotosReady(Node& page, std::string_view sizeName) {
    // The default photo is loaded even when there are no contestants, since any photo may have to
    // fall back on it.
    std::vector<std::string> files{Config::getHeadImagePath("", sizeName)};
    for (const auto& player : Config::contestants) {
        if (!player->head_image.empty()) files.push_back(Config::getHeadImagePath(player->head_image, sizeName));
    }
    keepFilesReady(page, std::move(files));
}

void showPhoto(Sprite& sprite, std::string_view headImage, std::string_view sizeName, float photoScale,
               float defaultScale) {
    const std::string_view photo = Config::photoName(headImage);
    sprite.setTexture(Config::getHeadImagePath(photo, sizeName));
    // An empty or refused name has already led to the default picture above. A named photo without
    // a texture is replaced by it below, and both cases use the default's scale.
    const bool hasPhoto = !photo.empty() && sprite.texture();
    if (!hasPhoto) sprite.setTexture(Config::getHeadImagePath("", sizeName));
    sprite.setScale(hasPhoto ? photoScale : defaultScale);
}

void setTextToFit(Label& label, std::string_view text, float width) {
    label.setText(text);
    // Text is only ever shrunk: 500 wide in a width of 400 gives 0.8, while 200 wide gives 400 /
    // 400 = 1.
    label.setScale(width / std::max(width, label.contentSize().width));
}

Ref<Sprite> addCentered(Node& page, std::string_view picture, int zOrder) {
    return page.addChildAt(makeSprite(picture), screenCenter(), zOrder);
}

Ref<ColorLayer> addVeil(Node& page, Color color) {
    return page.addChildAt(ColorLayer::create(color, Config::visibleSize), {screenLeft(), 0});
}

TopRow::TopRow(Node& page, int zOrder) : page(page), zOrder(zOrder), next{screenRight(), screenTop() - S(78)} {}

Ref<Button> TopRow::addButton(std::string_view picture) {
    auto button = makeButton(picture);
    hang(button);
    return button;
}

Ref<Label> TopRow::addDateLabel() {
    const auto frame = makeSprite("battle_detail/top_time_frame.png");
    hang(frame);
    const auto label = Label::createWithTTF("", Config::font4WithItalic, S(70));
    // The frame has been hung by now, so its box gives the centre in the page's coordinates.
    return page.addChildAt(label, frame->boundingBox().center(), zOrder);
}

void TopRow::hang(const Ref<Node>& node) {
    // The left edge of the new node becomes the right edge of the next one; the height stays the
    // same.
    next.x = page.addChildAt(node, next, Anchor::kTopRight, zOrder)->boundingBox().left();
}

// The last tile may reach past `until`. With tiles 100 wide from 0 until 250, they begin at 0, 100
// and 200, and the answer is 300. A start at or beyond `until` adds nothing and is answered as it
// is.
float addTiles(Node& parent, std::string_view picture, Vec2 start, float until) {
    Vec2 corner = start;
    while (corner.x < until) {
        const auto tile = makeSprite(picture);
        // A picture that is missing has no width, and would never fill the gap.
        if (!tile->texture()) break;
        corner.x = parent.addChildAt(tile, corner, Anchor::kBottomLeft)->boundingBox().right();
    }
    return corner.x;
}

// The moves are relative and add up, so the offsets have to sum to zero for the node to stay
// around its place.
void bob(Node& node, std::initializer_list<Vec2> offsets) {
    Actions moves;
    for (const Vec2 offset : offsets) moves.push_back(moveBy(1, S(offset)));
    node.run(repeatForever(sequence(std::move(moves))));
}

void fadeDescendants(const Node& node, TweenPtr (*fade)(double), double seconds) {
    for (const auto& child : node.children()) {
        // Each node gets a tween of its own, made by calling `fade` again. The node passed in at
        // the top is not faded itself.
        child->run(fade(seconds));
        fadeDescendants(*child, fade, seconds);
    }
}

void onClickWithSound(Button& button, std::function<void()> action) {
    button.onClick([action = std::move(action)] {
        Config::playButtonSound();
        action();
    });
}

}  // namespace vantor
