/*
 * Turns the station's codes into a race. Crossings start and finish laps, and the first start
 * crossing also schedules the tick, which advances the clock and the laps, rules out late starters
 * and looks for the end. The ways to end the race meet in gameEnd, which stops the clock, stores
 * the result and leads into the end show. Leaving for another scene goes through freeMemory first.
 */
#include "Racing/Racing.h"

#include <algorithm>

#include "CheckIn/CheckIn.h"
#include "Core/Log.h"
#include "Home/Home.h"
#include "Media/Audio.h"
#include "Racing/Ranking.h"
#include "Scene/Director.h"

namespace vantor {

// The order matters: the listeners and the touch areas use buttons and the bar that initUI makes,
// and the drifting polygons are added there too.
Racing::Racing(int startCode) {
    listenToStation();
    initUI();
    initUIGetReady(Station::countdownOf(startCode));
    initPolyAnimation();
    initData();
    addListener();
    addBottomMenuPoint();
    keepEndShowReady();
    setTouchEnabled(true);
    setKeyboardEnabled(true);
}

void Racing::initData() {
    for (const auto& player : Config::contestants) {
        // The starting rank is the check-in position: the first contestant gets rank 0 and with it
        // the top row.
        timers.push_back(make<PlayerTimer>(player, static_cast<int>(timers.size())));
        logLine("Player name:{}, drone id:{}", player->name, player->droneId);
    }
}

void Racing::onEnter() {
    Audio::instance().playMusic("sound/bg/dynamo-no-rhythm-synth_16bit 44hz MONO.mp3");
}

void Racing::getCMD(int code) {
    logLine("received cmd {}", code);
    if (code == Station::kSyncBegin) return beginReadBack();
    if (code == Station::kSyncEnd) return endReadBack();
    // During a read-back the codes are data, so they must be taken out here, before one of them
    // could pass for a crossing or an end command.
    if (syncing) return syncingData->listenResult(code);
    if (Station::isCrossing(code)) return onCrossing(code);

    switch (code) {
        case Station::kForcedEnd: forcedEnd = true; return gameEnd();
        case Station::kEnd: return gameEnd();
        case Station::kRaceMode:
        case Station::kBackToCheckIn: return backToCheckIn();
        default: return;
    }
}

void Racing::onCrossing(int code) {
    // What the boards show once the race has ended is what is stored.
    if (!running) return;
    const int drone = Station::droneOf(code);
    const int lap = Station::lapsFlownOf(code);
    // Lap 0 is the crossing that starts the drone; from 1 on, the number is that of the lap just
    // flown.
    if (lap == 0) {
        playerStartRaceGame(drone);
    } else {
        playerFinishLap(lap, drone);
    }
}

PlayerTimer* Racing::timerOf(int drone) const {
    const auto found = std::ranges::find_if(timers, [=](const auto& timer) { return timer->player->droneId == drone; });
    return found == timers.end() ? nullptr : found->get();
}

void Racing::playerStartRaceGame(int drone) {
    // A drone that is out, for not starting in time or by the station's word, stays out.
    if (PlayerTimer* timer = timerOf(drone); timer && !timer->disqualified && !timer->hasStarted()) {
        Ranking::placeStarter(timers, *timer);
        timer->startLap(1);
        updateAllUI();
    }
    // Reached even for a drone that is unknown or already out, so the first start crossing sets
    // the clock going whichever drone makes it.
    gameStart();
}

void Racing::gameStart() {
    logLine("Start!!!");
    // The exchange lets only the first call schedule the tick; later starters find the flag set.
    if (running && !std::exchange(clockStarted, true)) schedule<&Racing::tick>(Config::kTickSeconds);
}

void Racing::tick() {
    ++raceClock;
    clockLabel->setText(Config::formatTime(Config::toSeconds(raceClock)));

    for (const auto& timer : timers) {
        // Not started, or no longer timed since a read-back.
        const bool isOut = timer->currentLap == PlayerTimer::kNone && !timer->hasFinishedAllLaps();
        // The race clock runs from the first start crossing, so the other drones have 360 seconds
        // from then to start.
        if (isOut && raceClock >= PlayerTimer::kTimeLimit) timer->disqualified = true;
        timer->update();
        // A drone with its last lap finished keeps the row that updateAllUI wrote.
        if (timer->laps.back().finished) continue;
        overviewBoard->updateTimer(timer->rank, *timer);
        detailBoard->updateTimer(timer->rank, *timer);
    }
    // Checked after the loop, since this very tick may have put the last open drone out.
    endIfAllPlayersAreDone();
}

void Racing::endIfAllPlayersAreDone() {
    if (isAllPLayerFinishGame()) gameEnd();
}

bool Racing::isAllPLayerFinishGame() const {
    // A mix of finishers and disqualified drones also ends the race; nobody needs to have
    // finished.
    return std::ranges::all_of(timers,
                               [](const auto& timer) { return timer->hasFinishedAllLaps() || timer->disqualified; });
}

int Racing::getAllAvailablePlayer() const {
    return static_cast<int>(std::ranges::count_if(timers, &PlayerTimer::hasFinishedAllLaps));
}

void Racing::gameEnd() {
    // The tick, a crossing and the station's command can each ask for the end. Only the first gets
    // through, so the race is stored and the end show started once.
    if (!std::exchange(running, false)) return;
    updateAllUI();
    logLine("game end {:f}", Config::toSeconds(raceClock));
    unschedule<&Racing::tick>();
    saveRecord();

    // A sole finisher's champion card may only just have come up, and it stays longer than the others.
    const bool waitsForChampion = getAllAvailablePlayer() == 1 && !forcedEnd;
    after(waitsForChampion ? 3 : 1, [this] { finishGameOfAllPlayerAnimation(); });
}

void Racing::backToCheckIn() {
    freeMemory();
    Director::instance().replaceScene(CheckIn::createScene(Station::kRaceMode));
}

void Racing::goHome() {
    freeMemory();
    Director::instance().replaceScene(Home::createScene());
}

void Racing::freeMemory() {
    if (syncing) stopSoundSyncingData();
    // Whether a pop-up or card is showing can only be told while it still has its parent, so this
    // must run before the scene is replaced.
    if (isAnnouncing()) Config::recoverBackgroundSound();
    VTRecorder::delegate = nullptr;
}

}  // namespace vantor
