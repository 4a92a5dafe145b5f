#pragma once

#include "Common/Layout.h"

/// What the race's boards and cards have in common.
namespace vantor {

/// Two lights that run in opposite directions along the top and the bottom of a row.
class LightSweep {
public:
    /// Adds the lights, hidden.
    void addTo(Node& parent);
    /// Clockwise marks the drone that gained a place.
    void run(const Rect& row, bool clockwise);

private:
    Ref<Sprite> topLight;
    Ref<Sprite> bottomLight;
};

/// The cards' italic lettering with its hard shadow. Size and offset are in design units.
Ref<Label> makeCardLabel(std::string_view text, float size, Vec2 shadowOffset);
inline Ref<Label> makeCardCaption(std::string_view text, float size) {
    return makeCardLabel(text, size, {5, -7});
}
/// It starts with a text as wide as a time, so that captions can be placed beside it.
inline Ref<Label> makeCardTime(float size) {
    return makeCardLabel("00:53:23", size, {10, -10});
}

}  // namespace vantor
