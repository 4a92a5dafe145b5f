#pragma once

#include <array>

#include "Common/Layout.h"

namespace vantor {

/// The two drones among their lights and cursors, which the home page and the info page both show.
class HomeArtwork {
public:
    /// The picture that they stand on.
    static constexpr auto kBackground = "main_menu/bg_main_menu.jpg";

    /// Adds the thirteen pictures, at rest.
    static HomeArtwork addTo(Node& page);
    /// Makes the drones hover and the lights blink, one after the other, for ever.
    void animate() const;

private:
    std::array<Ref<Sprite>, 6> lights;
    Ref<Sprite> blueDrone;
    Ref<Sprite> redDrone;
};

}  // namespace vantor
