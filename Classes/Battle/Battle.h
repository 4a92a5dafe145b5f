#pragma once

#include <array>
#include <vector>

#include "AlertBox/AlertBox.h"
#include "Battle/Circular.h"
#include "Common/Held.h"
#include "Database/RecordModels.h"
#include "Media/Audio.h"

namespace vantor {

/// One battle of the contestants against the station: twelve life points, three levels, and six minutes to do it in.
class Battle : public Layer, public VTRecorderDelegate, public AlertBoxDelegate {
public:
    /// `startCode` is the station's start command, which says how long it is until the clock runs.
    explicit Battle(int startCode);
    static Ref<Battle> create(int startCode) { return make<Battle>(startCode); }
    static Ref<Scene> createScene(int startCode) { return Scene::create(create(startCode)); }

    void getCMD(int code) override;
    void onButtonClick(int button) override;

protected:
    void onEnter() override;
    void onKeyReleased(KeyCode key) override;

private:
    static constexpr int kLevels = Circular::kLevels;
    /// Six minutes, in seconds and in ticks.
    static constexpr int kSecondsToFight = 360;
    static constexpr int kTimeLimit = kSecondsToFight * Config::kTicksPerSecond;
    /// The z-order of what covers the ring and the clock.
    static constexpr int kFront = 1;
    /// The z-order of the boxes, over the end shows too.
    static constexpr int kCover = 2;
    static constexpr auto kFinalHitBackground = "battle/battle_bg_final_hit.png";
    static constexpr auto kHurryUpBackground = "battle/battle_bg_hurry_up.png";
    static constexpr auto kGameOverBackground = "battle/battle_bg_game_over.png";

    // The rules: Battle.cpp
    void gameStart();
    void tick();
    void takeHit(int lifePointsLeft);
    void destroyStation();
    void putTime(int lifePointsLeft);
    void showClock();
    void updatePrecentageLabel(bool rotate, bool keep);
    void unlessEndedAfter(double seconds, std::function<void()> arrival);
    void gameEnd();
    void gameOver();
    void gameOverProcess();
    void gameWin();
    void stopBattle();
    void showRecord();
    void quitGame();
    void goHome();
    /// Replaces the battle, and takes a notice that is still unread along.
    void leaveFor(Ref<Scene> next);
    void freeMemory();

    // BattleLayout.cpp
    void initUI();
    void addTimeLabels();
    void initBoomAnimationVector();
    void runReadyAnimation();
    void runCircularAndTimerAnimation();

    // While the battle runs: BattleEffects.cpp
    void hitStation();
    void arriveLevel(int newLevel);
    void arriveFinalHit();
    void attackMode();
    void stopAttackMode();
    void hurryUpIn();
    void hurryUpOut();
    void hideMask();
    void showTime();
    void runOnTimeLabels(const std::function<ActionPtr()>& makeAction);

    // BattleEndShows.cpp
    void runGameWinAnimation();
    void runBoomAnimation();
    ActionPtr runBoomAnimationAdd(const Ref<Sprite>& frame);
    static ActionPtr runBoomAnimationRemove(const Ref<Sprite>& frame);
    void runMissionClearAnimation();
    void runGameOverAnimation();
    static void changeEndGameSound() { Config::playOtherPageBG(); }
    void settleBase();
    void turnMusicDown();

    // BattleStorage.cpp
    void saveRecord(bool win);
    static void saveAchievement();

    /// The point at this height, in design units, above the middle of the screen's bottom edge.
    static Vec2 onCenterLine(float height) { return {Config::centerX, S(height)}; }
    Sprite& currentBase() const { return *bases[level - 1]; }

    int lifePoints = Station::kLifePoints;
    /// The level on show, which may be a moment behind the life points.
    int level = 1;
    /// The ticks left. The battle goes on for a little while below zero.
    int clock = 0;
    /// For each lost life point, the whole seconds that were left.
    std::vector<int> hitTimes;
    bool hasRingLanded = false;
    bool isFighting = false;
    bool isHurrying = false;
    bool isAttacking = false;
    bool isFinalHit = false;
    bool isMusicDown = false;
    EffectId attackLoop = 0;
    EffectId alarmLoop = 0;
    Ref<BattleRecordModel> record;
    Held<AlertBox> quitAlert;
    Ref<AlertBox> unsavedNotice;

    Ref<Circular> ring;
    Ref<Label> timeLabel, timeLeftLabel;
    Ref<Sprite> background, attackBackground, missionClearBackground;
    std::array<Ref<Sprite>, kLevels> bases;
    Ref<Sprite> attackGlow, attackMessage;
    Ref<Sprite> hitMask, hurryMask;
    Ref<Sprite> readyText1, readyText2, hurryUpText, missionClearText, gameOverText, gameEndText;
    std::vector<Ref<Sprite>> boomFrames;
};

}  // namespace vantor
