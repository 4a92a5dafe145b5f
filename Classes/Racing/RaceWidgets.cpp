/*
 * Animates the pair of lights around a board row and makes the cards' shadowed labels. Both lights
 * share one sweep routine, and only picture, starting corner and direction differ. The lights must
 * have been added to a parent before a sweep is run.
 */
#include "Racing/RaceWidgets.h"

namespace vantor {
namespace {

constexpr double kSweepSeconds = 1.25;
constexpr Color kCardShadow{59, 88, 95};
constexpr auto kClockwiseLight = "racing/light_3_v02.png";
constexpr auto kAnticlockwiseLight = "racing/light_4_v02.png";

void endLightAnimation(Sprite& light) {
    light.setVisible(false);
}

void sweep(Sprite& light, std::string_view picture, Vec2 start, float distance) {
    setPicture(light, picture);
    light.setVisible(true);
    light.setPosition(start);
    light.run(sequence(moveBy(kSweepSeconds, {distance, 0}), call([&light] { endLightAnimation(light); })));
    // Runs beside the move and takes as long: 0.625 s up to 2.5 times the size and 0.625 s back to
    // 1, so the next sweep starts at normal size.
    light.run(sequence(scaleTo(kSweepSeconds / 2, 2.5f), scaleTo(kSweepSeconds / 2, 1)));
}

}  // namespace

void LightSweep::addTo(Node& parent) {
    // Each light starts with a picture of its own, so that both are ready for the first sweep.
    topLight = parent.addChild(makeSprite(kClockwiseLight));
    bottomLight = parent.addChild(makeSprite(kAnticlockwiseLight));
    for (const auto& light : {topLight, bottomLight}) light->setVisible(false);
}

// For a row from x 100 to 900, clockwise sends the top light from 100 by +800 and the bottom one
// from 900 by -800.
void LightSweep::run(const Rect& row, bool clockwise) {
    const char* picture = clockwise ? kClockwiseLight : kAnticlockwiseLight;
    const float from = clockwise ? row.left() : row.right();
    const float to = clockwise ? row.right() : row.left();
    sweep(*topLight, picture, {from, row.top()}, to - from);
    sweep(*bottomLight, picture, {to, row.bottom()}, from - to);
}

Ref<Label> makeCardLabel(std::string_view text, float size, Vec2 shadowOffset) {
    auto label = Label::createWithTTF(text, Config::font4WithItalic, S(size));
    label->enableShadow(kCardShadow, S(shadowOffset));
    return label;
}

}  // namespace vantor
