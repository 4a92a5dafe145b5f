/*
 * Places the drones, lights and cursors on a page and sets them moving. addTo returns a value with
 * references to the sprites, which animate uses later; a page that wants a still picture can drop
 * it.
 */
#include "Home/HomeArtwork.h"

#include <fmt/core.h>

#include "BackgroundCursor/BackgroundCursor.h"

namespace vantor {
namespace {

// Light 0 starts at once and light 5 after 0.4 seconds. The lag stands outside the endless repeat,
// so the lights keep their distance.
constexpr double kLightLag = 0.08;
constexpr double kLightHalfPeriod = 0.5;

std::string lightPicture(std::size_t index, bool isBright) {
    return fmt::format("main_menu/main_menu_circular_{}{}.png", index, isBright ? "_bright" : "");
}

void circularAnimation(Sprite& light, std::size_t index) {
    const auto shine = [&light, index](bool isBright) {
        // The file name is built once, with the action, and kept in the closure. A bright and a
        // plain phase make a cycle of one second.
        return sequence(call([&light, picture = lightPicture(index, isBright)] { setPicture(light, picture); }),
                        delay(kLightHalfPeriod));
    };
    light.run(
        sequence(delay(kLightLag * static_cast<double>(index)), repeatForever(sequence(shine(true), shine(false)))));
}

}  // namespace

HomeArtwork HomeArtwork::addTo(Node& page) {
    HomeArtwork artwork;
    const auto add = [&page](std::string_view picture, Vec2 spot) {
        // The shift to the screen's edge is already in screen units, so it is added after scaling.
        return page.addChildAt(makeSprite(picture), S(spot) + Vec2{screenLeft() + Config::leftRightMargin, 0});
    };
    const auto addLight = [&](std::size_t index, Vec2 spot) {
        artwork.lights.at(index) = add(lightPicture(index, false), spot);
    };

    // From the back to the front.
    addLight(5, {1884, 1088});
    addTopCursors(page);
    addLight(4, {1740, 1142});
    addLight(3, {1564, 1218});
    artwork.blueDrone = add("main_menu/main_menu_drone_blue.png", {2007, 1090});
    addLight(1, {936, 1218});
    addLight(2, {1330, 1218});
    artwork.redDrone = add("main_menu/main_menu_drone_red.png", {750, 1050});
    addLight(0, {400, 1030});
    return artwork;
}

void HomeArtwork::animate() const {
    bob(*redDrone, {{20, 0}, {-20, 0}, {-20, 20}, {20, -20}});
    bob(*blueDrone, {{0, 20}, {0, -20}, {-10, -10}, {10, 10}});
    // Dereferences all six lights, so addTo must have filled them.
    for (std::size_t index = 0; index < lights.size(); ++index) circularAnimation(*lights[index], index);
}

}  // namespace vantor
