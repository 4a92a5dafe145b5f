#include "Battle/Battle.h"

#include <algorithm>

#include "BattleRecord/BattleRecord.h"
#include "CheckIn/CheckIn.h"
#include "Core/Log.h"
#include "Home/Home.h"
#include "Scene/Director.h"

namespace vantor {
namespace {

constexpr int kHurryUpClock = 10 * Config::kTicksPerSecond;
/// The station has the last word on a hit in the final moment, so the loss waits a little.
constexpr int kLossClock = -2 * Config::kTicksPerSecond;
constexpr double kLevelDelay = 0.3;
constexpr double kEndShowSeconds = 6;

constexpr int levelOf(int lifePoints) {
    return lifePoints > 9 ? 1 : lifePoints > 6 ? 2 : 3;
}

}  // namespace

Battle::Battle(int startCode) {
    initUI();
    runReadyAnimation();
    after(frames(35), [this] { runCircularAndTimerAnimation(); });
    listenToStation();
    setKeyboardEnabled(true);
    after(Station::countdownOf(startCode) + 1, [this] { gameStart(); });
    initBoomAnimationVector();
}

void Battle::onEnter() {
    Audio::instance().playMusic("sound/bg/electronic-hard-rock_16bit 44hz MONO.mp3");
}

void Battle::gameStart() {
    logLine("Start!!!");
    isFighting = true;
    schedule<&Battle::tick>(Config::kTickSeconds);
    clock = kTimeLimit;
    // After the shortest countdown the ring is still dropping in, and two moves at once would throw it off course.
    ring->run(sequence(waitUntil([this] { return hasRingLanded; }), call([this] { ring->runCircularAnimation(); })));
}

void Battle::tick() {
    --clock;
    showClock();
    if (clock > 0 && clock <= kHurryUpClock) hurryUpIn();
    if (clock <= kLossClock) gameOver();
}

void Battle::getCMD(int code) {
    logLine("received cmd {}", code);
    switch (code) {
        case Station::kForcedEnd: gameEnd(); break;
        case Station::kEnd: gameOver(); break;
        case Station::kDestroyed: destroyStation(); break;
        case Station::kTimeOut: clock = 0; break;
        case Station::kAttackOn: attackMode(); break;
        case Station::kAttackOff: stopAttackMode(); break;
        case Station::kBattleMode:
        case Station::kBackToCheckIn: leaveFor(CheckIn::createScene(Station::kBattleMode)); break;
        default:
            if (Station::isHit(code)) takeHit(Station::lifePointsOf(code));
    }
}

// Hits

void Battle::takeHit(int lifePointsLeft) {
    if (!isFighting || lifePointsLeft >= lifePoints) return;

    // A hit that lands on a level's first life point gets its moment before the level comes; a jump past it does not.
    const int newLevel = levelOf(lifePointsLeft);
    const bool opensLevel = newLevel > levelOf(lifePointsLeft + 1);
    putTime(lifePointsLeft);
    if (!opensLevel && newLevel > levelOf(lifePoints)) arriveLevel(newLevel);
    lifePoints = lifePointsLeft;
    hitStation();
    updatePrecentageLabel(/*rotate=*/!opensLevel, /*keep=*/true);

    if (opensLevel) unlessEndedAfter(kLevelDelay, [this, newLevel] { arriveLevel(newLevel); });
    if (lifePoints == 1) unlessEndedAfter(frames(1), [this] { arriveFinalHit(); });
}

void Battle::destroyStation() {
    if (!isFighting) return;
    stopBattle();
    putTime(0);
    // The win show plays on the last level's pictures, so an arrival that is still pending comes now.
    arriveLevel(kLevels);
    stopAttackMode();
    lifePoints = 0;
    updatePrecentageLabel(/*rotate=*/false, /*keep=*/false);
    gameWin();
}

void Battle::putTime(int lifePointsLeft) {
    // Whole seconds, cut toward zero as the clock's are.
    hitTimes.insert(hitTimes.end(), lifePoints - lifePointsLeft, clock / Config::kTicksPerSecond);
}

void Battle::showClock() {
    timeLabel->setText(Config::formatTimeWithDim(Config::toSeconds(clock)));
}

void Battle::updatePrecentageLabel(bool rotate, bool keep) {
    ring->runHitedAnimation(lifePoints * 100 / Station::kLifePoints, rotate, keep);
}

void Battle::unlessEndedAfter(double seconds, std::function<void()> arrival) {
    after(seconds, [this, arrival = std::move(arrival)] {
        if (isFighting) arrival();
    });
}

// The end

void Battle::stopBattle() {
    isFighting = false;
    unschedule<&Battle::tick>();
    after(kEndShowSeconds, [this] { showRecord(); });
}

void Battle::gameEnd() {
    if (!isFighting) return;
    stopBattle();
    if (clock <= kHurryUpClock) {
        clock = std::max(clock, 0);
        showTime();
    }
    gameOverProcess();
}

void Battle::gameOver() {
    if (!isFighting) return;
    clock = 0;
    gameEnd();
}

void Battle::gameOverProcess() {
    stopAttackMode();
    turnMusicDown();
    Audio::instance().playEffect("sound/StationLose_16 bit 44hz MONO.mp3");
    hurryUpOut();
    hideMask();
    settleBase();
    ring->stopAllActions();
    after(0.6, [this] { runGameOverAnimation(); });
    saveRecord(/*win=*/false);
}

void Battle::gameWin() {
    saveRecord(/*win=*/true);
    settleBase();
    runGameWinAnimation();
}

// The ways out

void Battle::showRecord() {
    leaveFor(BattleRecord::createScene(record, /*fromList=*/false));
}

void Battle::onKeyReleased(KeyCode key) {
    if (key == KeyCode::Back) quitGame();
}

void Battle::quitGame() {
    Config::playButtonSound();
    if (isFighting) {
        constexpr auto kQuestion = "The battle record will be disappear,\nare you sure to quit?";
        addChild(quitAlert.hold(AlertBox::createWithCancelButton(kQuestion), this), kCover);
    } else {
        goHome();
    }
}

void Battle::onButtonClick(int button) {
    if (button == AlertBox::kOk) goHome();
}

void Battle::goHome() {
    leaveFor(Home::createScene());
}

void Battle::leaveFor(Ref<Scene> next) {
    freeMemory();
    if (unsavedNotice && unsavedNotice->parent()) {
        unsavedNotice->removeFromParent();
        next->addChild(unsavedNotice, kCover);
    }
    Director::instance().replaceScene(std::move(next));
}

void Battle::freeMemory() {
    stopAttackMode();
    hurryUpOut();
    if (isMusicDown) Config::recoverBackgroundSound();
    quitAlert.detach();
}

}  // namespace vantor
