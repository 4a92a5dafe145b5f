#pragma once

#include "BackgroundSlash/BackgroundSlash.h"
#include "LapClear/PlayerFrame.h"
#include "Racing/PlayerTimer.h"

namespace vantor {

/// Hears that a pop-up has removed itself. The timers come in the order that `initData` was given them.
class LapClearDelegate {
public:
    virtual void onFinishOvertakeAnimation(const PlayerTimer& passed, const PlayerTimer& mover) = 0;
    virtual void onFinishFallBehindAnimation(const PlayerTimer& fellBack, const PlayerTimer& other) = 0;

protected:
    ~LapClearDelegate() = default;
};

/// What the two pop-ups that announce a change of places share. One swallows every touch and shakes its parent; after
/// 106 frames it restores the music and removes itself.
class LapClear : public Layer {
public:
    void initData(PlayerTimer& first, PlayerTimer& second);
    /// The race position on the badge, counted from 0. One that has no badge leaves it as it is.
    void setRank(int position);
    /// The lap that has just been finished.
    void setLap(int lap);
    virtual void startAnimation();

    /// The running lap against the one before it: "+1.3", "-2.4".
    static std::string comparePreviousLapTime(const PlayerTimer& timer);

    LapClearDelegate* delegate = nullptr;

protected:
    enum class Direction { Up, Down };

    LapClear(std::string_view title, Direction direction);

    /// The big shake, with its sound.
    void shapeAnimation2();

    Ref<PlayerFrame> firstFrame;
    Ref<PlayerFrame> secondFrame;
    Ref<PlayerTimer> firstTimer;
    Ref<PlayerTimer> secondTimer;

private:
    virtual void tellDelegate() = 0;

    void initUI(std::string_view title);
    void addBadge();
    void addSlashes();
    void updateSlashPos();
    void slashAnimation();
    void shapeAnimation(float amplitude);
    void backgroundInAnimation();
    void overTakeAnimation();
    void overTakeOutAnimation();
    void backgroundOutAnimation();
    void removeLayer();

    bool isRising() const { return direction == Direction::Up; }
    const char* directionName() const { return isRising() ? "up" : "down"; }

    const Direction direction;
    Ref<Sprite> background;
    Ref<BackgroundSlash> slashBackground;
    Ref<Layer> titleLayer;
    Ref<Layer> rankLayer;
    Ref<Sprite> titleImage;
    Ref<Sprite> rankImage;
    Ref<Sprite> directionArrow;
    std::vector<Ref<Sprite>> slashes;
};

}  // namespace vantor
