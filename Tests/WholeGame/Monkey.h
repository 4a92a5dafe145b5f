#pragma once

#include <array>
#include <deque>
#include <functional>
#include <string>
#include <vector>

#include "Support/HeadlessGame.h"
#include "WholeGame/Dice.h"

namespace testing_support {

/// Plays the game as nobody would. Pure chance would never finish a race or fill in a profile, so the monkey runs
/// errands that suit the page it is on, and keeps interrupting them with whims. All it does follows from its seed.
class Monkey {
public:
    /// The game must not have been launched yet.
    Monkey(HeadlessGame& game, int seed);

    /// One event: a command, a tap, a finger's step, a key, a wait or a frame. A game that has ended is started again.
    void act();

private:
    static constexpr int kFingers = 4;

    // Monkey.cpp: the whims
    void followWhim();
    void sendKnownCommand();
    void sendAnyCommand();
    void tapWidget();
    void tapAnything();
    void dragAnything();
    void pressFinger();
    void moveFinger();
    void liftFinger();
    void turnWheel();
    void typeAnything();
    void pressEditKey();
    void pressBack();
    void waitBriefly();
    void waitLong();
    void visitBackground();
    void changePermission();
    void preparePhoto();
    void drawFrame();
    void restartGame();

    Vec2 anyPlace();
    Vec2 placeIn(const Rect& box);

    // MonkeyErrands.cpp: each plans the events of one errand
    void planErrand();
    void planMenuChoice();
    void planHelp();
    void planModeChoice();
    void planCheckIn();
    void planRace();
    void planReadBack();
    void planBattle();
    void planPlayerChoice();
    void planProfile();
    void planCrop();
    void planPlayerPage();
    void planRecordChoice();
    void planLookAround();

    void plan(void (Monkey::*whim)());
    void planCommand(int code);
    void planWait(double seconds);
    /// On one of the pictures or texts whose name begins like this, if any is shown by then.
    void planTap(const std::string& beginning);
    std::vector<int> anyRecordOf(int drone);

    HeadlessGame& game_;
    Dice dice_;
    std::vector<std::string> photos_;
    std::array<Vec2, kFingers> fingers_{};  ///< where each was last
    std::deque<std::function<void()>> errand_;
    /// The errand is given up when another page comes.
    std::string errandPage_;
    int whimOdds_ = 1;
};

}  // namespace testing_support
