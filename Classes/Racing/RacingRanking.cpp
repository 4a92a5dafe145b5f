/*
 * Handles a finished lap from the crossing to its announcement. The lap is marked, the drones are
 * ranked again, and a change of place opens a pop-up, whose end calls back here to run the lights
 * along the rows. The last lap brings a finish card instead. Rows on both boards are found by
 * rank, so updateAllUI has to follow a new ranking before the next tick writes times.
 */
#include "Core/Log.h"
#include "LapClear/FallBehind.h"
#include "LapClear/Overtake.h"
#include "Racing/Racing.h"
#include "Racing/Ranking.h"

namespace vantor {
namespace {

bool isOnScreen(const Node* node) {
    // The holder may still point to an announcement that has left the screen, so having a parent
    // is what counts. Null stands for none shown so far.
    return node && node->parent();
}

/// Answers whether there was anything to remove.
bool cutShort(Node* announcement) {
    if (!isOnScreen(announcement)) return false;
    announcement->removeFromParent();
    return true;
}

void logSwap(std::string_view direction, const PlayerTimer& timer, const PlayerTimer& other) {
    logLine("{} swap check lap player {} idx:{} previous:{}, other player {} idx:{} previous:{}", direction,
            timer.player->name, timer.rank, timer.previousRank, other.player->name, other.rank, other.previousRank);
}

}  // namespace

void Racing::playerFinishLap(int lap, int drone) {
    PlayerTimer* timer = timerOf(drone);
    // Only the lap being timed can be finished. After lap 1 the current lap is 2, so a repeated
    // crossing for lap 1 is ignored, and so is one for lap 3 that skips lap 2. A repeated last lap
    // fails as well, since it is no longer running.
    if (!timer || timer->disqualified || !timer->isFlying(lap)) return;
    // A lap over the limit is disqualified on the next tick, and a crossing before that gets the same verdict.
    if (timer->lap(lap).isOverLimit()) {
        timer->disqualified = true;
        updateAllUI();
        // This drone may have been the last one still flying.
        return endIfAllPlayersAreDone();
    }

    // Set before the end check, which counts a drone as done only when its laps are all marked.
    timer->lap(lap).finished = true;
    Ranking::reArrangeLapPosOfPlayer(timers, lap);
    Ranking::reArrangeLap3PosOfPlayer(timers);
    if (lap == Station::kLaps) {
        finishGameOfPlayerAnimation(*timer);
        // The race ends with its last finish, not a tick later.
        return endIfAllPlayersAreDone();
    }

    // Must come before the next lap starts, because the pop-up takes its lap number from
    // currentLap. When lap 1 is finished it shows 1; after startLap it would show 2.
    swapCheckLap(*timer);
    timer->startLap(lap + 1);
}

void Racing::swapCheckLap(PlayerTimer& timer) {
    // Also under a pop-up: the next tick writes the times into their new rows, and the names must be there too.
    updateAllUI();

    using Kind = Ranking::PositionChange::Kind;
    // With neither kind of change the lap passes without a pop-up, and the boards are already up
    // to date.
    const auto [kind, other] = Ranking::findPositionChange(timers, timer);
    if (kind == Kind::Overtake) {
        logSwap("up", timer, *other);
        overtakeAnimation(timer, *other);
    } else if (kind == Kind::FallBehind) {
        fallBehindAnimation(*other, timer);
        logSwap("down", timer, *other);
    }
}

void Racing::overtakeAnimation(PlayerTimer& mover, PlayerTimer& passed) {
    if (cutShort(overtakePopup.get())) swapRunAnimation(mover, passed, true);
    const auto popup = Overtake::create();
    popup->initData(passed, mover);
    openPopup(overtakePopup, popup, mover);
}

void Racing::fallBehindAnimation(PlayerTimer& other, PlayerTimer& fellBack) {
    if (cutShort(fallBehindPopup.get())) swapRunAnimation(other, fellBack, false);
    const auto popup = FallBehind::create();
    popup->initData(fellBack, other);
    openPopup(fallBehindPopup, popup, fellBack);
}

void Racing::openPopup(Held<LapClear>& holder, const Ref<LapClear>& popup, const PlayerTimer& subject) {
    // The music is turned down for as long as the announcement lasts. Leaving the race in the
    // middle of one is covered by freeMemory, which restores it.
    Config::changeBackgroundSoundSmall();
    popup->setRank(subject.rank);
    popup->setLap(subject.currentLap);
    popup->startAnimation();
    addChild(holder.hold(popup, this));
}

void Racing::onFinishOvertakeAnimation(const PlayerTimer& passed, const PlayerTimer& mover) {
    // Other laps may have been finished while the pop-up was up, so the rows are written anew
    // before the lights run along them.
    updateAllUI();
    swapRunAnimation(passed, mover, true);
}

void Racing::onFinishFallBehindAnimation(const PlayerTimer& fellBack, const PlayerTimer& other) {
    updateAllUI();
    swapRunAnimation(fellBack, other, false);
}

// The rows come from the ranks at the time of the call, not from those at the crossing. The first
// drone's row is swept anticlockwise, and with both set the second one's clockwise.
void Racing::swapRunAnimation(const PlayerTimer& first, const PlayerTimer& second, bool both) {
    const auto sweep = [this](int row, bool clockwise) {
        // Both boards get the light, though only one is visible, so switching boards in mid-sweep
        // still shows it.
        overviewBoard->runLightAnimation(row, clockwise);
        detailBoard->runLightAnimation(row, clockwise);
    };
    sweep(first.rank, false);
    if (both) sweep(second.rank, true);
}

void Racing::finishGameOfPlayerAnimation(const PlayerTimer& timer) {
    // Two drones may finish close together; the newer card replaces the one still showing.
    cutShort(finishCard.get());
    Config::changeBackgroundSoundSmall();
    finishCard = GameFinish::create();
    finishCard->initData(timer);
    // The exchange answers false just once, so the first drone to finish gets the champion's card
    // and sound, and later ones the ordinary sound.
    if (std::exchange(championAnnounced, true)) {
        Config::playShortEffect("SPACESHIP FLYING_16bit 44hz MONO.mp3");
    } else {
        Config::playShortEffect("magical-power-whoosh-5_16bit 44hz MONO.mp3");
        finishCard->setChampion();
    }
    addChild(finishCard)->startAnimation();
    updateAllUI();
}

bool Racing::isAnnouncing() const {
    return isOnScreen(overtakePopup.get()) || isOnScreen(fallBehindPopup.get()) || isOnScreen(finishCard.get());
}

void Racing::updateAllUI() {
    for (const auto& timer : timers) {
        // Each drone writes the row of its own rank, so ranks must be distinct: with two drones on
        // rank 1, one would overwrite the other and some row would keep its old content.
        const int row = timer->rank;
        // A drone that has not started any lap is passed as null in place of a player.
        const PlayerModel* shown = timer->lapCount == 0 ? nullptr : timer->player.get();
        detailBoard->updateUI(row, shown);
        overviewBoard->setUI(row, shown);

        detailBoard->updateTimer(row, *timer);
        // The last lap decides: once it is finished the overview shows the total time, until then
        // the running times.
        if (timer->laps.back().finished) {
            overviewBoard->setFinish(row, timer->getTotalTime());
        } else {
            overviewBoard->setNotFinish(row);
            overviewBoard->updateTimer(row, *timer);
        }
    }
}

}  // namespace vantor
