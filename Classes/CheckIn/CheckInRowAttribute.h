#pragma once

#include "Common/Layout.h"

namespace vantor {

/// One row of the check-in page: a drone, and whoever is to fly it. Its widgets are children of the page.
class CheckInRowAttribute {
public:
    /// Lays out a free row in place `index`; the left column fills first.
    CheckInRowAttribute(Node& page, int index, int droneId);

    void seat(Ref<PlayerModel> newPlayer);
    void vacate();

    bool isTaken() const { return static_cast<bool>(player); }
    bool holds(const PlayerModel& other) const { return player && player->getId() == other.getId(); }
    bool contains(Vec2 location) const { return frame->boundingBox().contains(location); }
    /// The row's player, or a guest while it is free.
    Ref<PlayerModel> contestant() const { return player ? player : PlayerModel::createGuest(droneId); }

    int droneId;
    /// Each is shown only while it applies.
    Ref<Button> addButton;
    Ref<Button> deleteButton;

private:
    void refresh();

    Ref<PlayerModel> player;
    Ref<Sprite> frame;
    Ref<Sprite> statusIcon;
    Ref<Sprite> photo;
    Ref<Label> nameLabel;
};

}  // namespace vantor
