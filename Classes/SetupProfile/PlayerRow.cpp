/*
 * Builds a row from left to right out of tiled pictures, then fills it for one player at a time.
 * The constructor makes both coloured strips and fixes the room for the name; `show` only switches
 * and fills what is there, so a row can be reused for another player.
 */
#include "SetupProfile/PlayerRow.h"

#include <fmt/core.h>

namespace vantor {
namespace {

constexpr float kPhotoScale = 0.246875f;

/// Adds one piece of a strip, and answers where it ends.
float addPiece(Node& parent, const Ref<Sprite>& piece, float left) {
    return parent.addChildAt(piece, {left, S(25)}, Anchor::kBottomLeft)->boundingBox().right();
}

/// Adds tiles and then the cap, which ends within a tile's width of `right`. Answers where it does.
float addTilesAndCap(Node& parent, std::string_view tile, std::string_view capPicture, float left, float right) {
    const auto cap = makeSprite(capPicture);
    // The tiles stop short of `right` by the cap's width, and the cap goes where they really
    // ended.
    return addPiece(parent, cap, addTiles(parent, tile, {left, S(25)}, right - cap->contentSize().width));
}

}  // namespace

PlayerRow::PlayerRow(float width) {
    float stripEnd = 0;
    for (std::size_t index = 0; index < strips.size(); ++index) {
        const auto piece = [&](char side) { return fmt::format("profile/profile_list_l_{}{}.png", index + 1, side); };
        Node& strip = *(strips[index] = addChild(Layer::create()));
        const float capEnd = addPiece(strip, makeSprite(piece('l')), 0);
        stripEnd = addTilesAndCap(strip, piece('m'), piece('r'), capEnd, width - S(480));
    }
    // Starts where the second strip ended, so both strips have to end alike.
    addTilesAndCap(*this, "profile/profile_list_m.png", "profile/profile_list_r.png", stripEnd, width - S(120));

    moreButton = addChildAt(makeButton("profile/profile_list_r_more.png"), {width - S(120) - S(325), S(50)},
                            Anchor::kBottomLeft);
    photo = addChildAt(Sprite::create(), S({97, 70}), Anchor::kBottomLeft);
    nameLabel = addChildAt(Label::createWithSystemFont("", S(130)), S({420, 70}), Anchor::kBottomLeft);
    // The room from the label's left edge to S(140) before the strip's end.
    nameWidth = stripEnd - S(140) - nameLabel->position().x;
}

void PlayerRow::show(const PlayerModel& player, std::size_t index) {
    // Both are set each time, since a reused row may change between even and odd.
    strips[0]->setVisible(index % 2 == 0);
    strips[1]->setVisible(index % 2 == 1);
    showPhoto(*photo, player.head_image, Config::headImageProfileList, kPhotoScale);
    setTextToFit(*nameLabel, player.name, nameWidth);
}

}  // namespace vantor
