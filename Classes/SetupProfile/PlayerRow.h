#pragma once

#include <array>

#include "Common/Layout.h"

namespace vantor {

/// A row of the player list: a photo and a name on a strip, and the button that leads to the player's page.
class PlayerRow : public Node {
public:
    explicit PlayerRow(float width);

    void show(const PlayerModel& player, std::size_t index);

    Ref<Button> moreButton;

private:
    std::array<Ref<Node>, 2> strips;  ///< for even rows and for odd ones
    Ref<Sprite> photo;
    Ref<Label> nameLabel;
    float nameWidth = 0;  ///< the room on the strip
};

}  // namespace vantor
