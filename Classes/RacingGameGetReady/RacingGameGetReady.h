#pragma once

#include "BackgroundSlash/BackgroundSlash.h"
#include "Common/Layout.h"

namespace vantor {

/// Covers the race while it counts down to GO, and then fades away. It is only a display: the race clock waits for the
/// first drone to cross the station, be that sooner or later.
class RacingGameGetReady : public Layer {
public:
    /// Counts from 3, 2 or 1.
    explicit RacingGameGetReady(int count);
    static Ref<RacingGameGetReady> create(int count) { return make<RacingGameGetReady>(count); }

private:
    void initUI();
    void runAnimation(int count);
    void showDigit(int digit, double start);
    /// The letter flies in, overshoots and settles.
    Ref<Sprite> showLetter(char letter, double start, Vec2 from, Vec2 overshoot, Vec2 rest);
    void runAnimationfadeOutReadyGoLayer();
    void hideLabel();

    Ref<Sprite> background;
    Ref<BackgroundSlash> slash;
    Ref<Sprite> picture;
    Ref<Layer> hint;
    Ref<Sprite> letterG;
    Ref<Sprite> letterO;
};

}  // namespace vantor
