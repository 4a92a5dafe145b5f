/*
 * Builds the widgets of one check-in row and keeps them in step with its player. The frame is
 * placed first and the other parts are measured from its box. Seating or vacating changes the
 * player and then calls one refresh, which sets the name, the icon, the photo's opacity and the
 * buttons from whether a player is there.
 */
#include "CheckIn/CheckInRowAttribute.h"

#include <fmt/core.h>

namespace vantor {
namespace {

constexpr int kRowsPerColumn = 4;
constexpr int kNameBudget = 13;
// A photo 480 points square is shown 480 * 41 / 240 = 82 points wide.
constexpr float kPhotoScale = 41.0f / 240;

Ref<Sprite> addFrame(Node& page, int index) {
    // The two frame pictures alternate. Index 5 takes picture 2 and stands in the right column,
    // one row height and gap below the top.
    const auto frame = makeSprite(fmt::format("check_in/checkin_list_frame_{}.png", index % 2 + 1));
    const float column = index < kRowsPerColumn ? screenLeft() + Config::leftRightMargin : Config::centerX;
    const float drop = static_cast<float>(index % kRowsPerColumn) * (frame->boundingBox().height() + S(48));
    return page.addChildAt(frame, {column + S(75), S(944) - drop}, Anchor::kTopLeft);
}

void offer(Button& button, bool isOffered) {
    // Both buttons stand in the same spot, so the one not offered is disabled as well as hidden.
    button.setVisible(isOffered);
    button.setEnabled(isOffered);
}

}  // namespace

CheckInRowAttribute::CheckInRowAttribute(Node& page, int index, int droneId)
    : droneId(droneId), frame(addFrame(page, index)) {
    const Rect box = frame->boundingBox();
    const auto addPart = [&](auto part, Vec2 offset) {
        return page.addChildAt(part, box.origin + S(offset), Anchor::kBottomLeft);
    };
    addPart(Label::createWithTTF(std::to_string(droneId), Config::font4WithItalic, S(80)), {55, 14});
    statusIcon = addPart(Sprite::create(), {157, 0});
    photo = addPart(Sprite::create(), {167, 0});
    nameLabel = addPart(Label::createWithSystemFont("", S(80)), {387, 33});

    const Vec2 end{box.right() - S(60), box.center().y};
    addButton = page.addChildAt(makeButton("check_in/checkin_list_btn_add.png"), end, Anchor::kRight);
    deleteButton = page.addChildAt(makeButton("check_in/checkin_list_btn_del.png"), end, Anchor::kRight);
    refresh();
}

void CheckInRowAttribute::seat(Ref<PlayerModel> newPlayer) {
    player = std::move(newPlayer);
    // The number is written into the shared player object, so whoever else holds that player sees
    // it too.
    player->droneId = droneId;
    showPhoto(*photo, player->head_image, Config::headImageCheckIn, kPhotoScale);
    refresh();
}

void CheckInRowAttribute::vacate() {
    // The row lets go of its player and marks that player as having no drone with -1. On a free
    // row this changes nothing.
    if (player) std::exchange(player, nullptr)->droneId = -1;
    refresh();
}

void CheckInRowAttribute::refresh() {
    // The sprite keeps the last photo after the player has left, so it is made transparent
    // instead.
    photo->setOpacity(player ? kOpaque : kTransparent);
    nameLabel->setText(player ? Config::getStringByMaxLengthWithDimDimDim(player->name, kNameBudget)
                              : "Add/Select profile");
    setPicture(*statusIcon, player ? "check_in/checkin_list_status_green.png" : "check_in/checkin_list_status_red.png");
    offer(*addButton, !isTaken());
    offer(*deleteButton, isTaken());
}

}  // namespace vantor
