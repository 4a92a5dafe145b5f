/*
 * Collects drones and their players before a game. Station codes add rows, touches and buttons
 * fill or empty them through a profile picker, and a start code turns the rows into the shared
 * list of contestants and opens the game. That list outlives this page, so a later check-in can
 * rebuild its rows from it, while going back empties it. Both exits first detach the page from the
 * picker and the station.
 */
#include "CheckIn/CheckIn.h"

#include <algorithm>

#include "AlertBox/AlertBox.h"
#include "BackgroundCursor/BackgroundCursor.h"
#include "BackgroundSlash/BackgroundSlash.h"
#include "Battle/Battle.h"
#include "Common/Scenery.h"
#include "Core/Log.h"
#include "FirstVisitPopup/FirstVisitPopup.h"
#include "Racing/Racing.h"
#include "Scene/Director.h"
#include "Util/Util.h"
#include "VTRecorder/Station.h"
#include "WaitingStatus/WaitingStatus.h"

namespace vantor {
namespace {

/// Over the rows, even those of drones that report in later.
constexpr int kModalZOrder = 1;

}  // namespace

CheckIn::CheckIn(int mode) : mode(mode) {
    listenToStation();
    initUI();
    addListener();
    addPopup();
    insertPlayerForReplay();
    setTouchEnabled(true);
    setKeyboardEnabled(true);
}

void CheckIn::getCMD(int code) {
    logLine("received cmd record {}", code);
    // A drone that reports again keeps its one row.
    if (Station::isDrone(code) && std::ranges::count(rows, code, &CheckInRowAttribute::droneId) == 0) {
        createNewDrone(code);
    }
    // A start that comes before any drone is no reason to stop listening.
    if (Station::isStart(code) && !rows.empty()) startGame(code);
}

void CheckIn::onFinishPickPlayer(const Ref<PlayerModel>& player, int row) {
    // A player may hold one row at most, so every row is searched, the target included.
    if (std::ranges::any_of(rows, [&player](const auto& other) { return other.holds(*player); })) {
        addChild(AlertBox::create("The player is already exist."), kModalZOrder);
    } else {
        rowAt(row).seat(player);
    }
}

void CheckIn::initUI() {
    const bool isRace = mode == Station::kRaceMode;
    addCentered(*this, isRace ? "common/bg_common.jpg" : "check_in/check_in_battle_bg.jpg");
    addChild(isRace ? Ref<Node>(BackgroundSlash::create()) : Ref<Node>(BackgroundCursor::create()));
    addChildAt(makeSprite(isRace ? "check_in/check_in_race_bg.png" : "check_in/check_in_battle_bg.png"),
               {screenLeft(), screenTop()}, Anchor::kTopLeft);
    addPageTitle(*this, isRace ? "Check in: Racing" : "Check in: Battle");

    backButton = TopRow(*this).addBackButton();
    addChildAt(makeSprite("check_in/checkin_directions.png"),
               {-2 * Config::unSeeMargin + S(-528), screenTop() - S(358)}, Anchor::kTopLeft);
}

void CheckIn::addListener() {
    backButton->onClick([this] { back(); });
}

void CheckIn::addPopup() {
    if (CheckInPopup::isWanted()) addChild(CheckInPopup::create(), kModalZOrder);
}

void CheckIn::insertPlayerForReplay() {
    for (const auto& player : Config::contestants) {
        createNewDrone(player->droneId);
        // The row just created is the last one, so its index is the count less one.
        onFinishPickPlayer(player, rowCount() - 1);
    }
}

void CheckIn::createNewDrone(int droneId) {
    const int index = rowCount();
    const CheckInRowAttribute& row = rows.emplace_back(*this, index, droneId);
    // The callbacks keep the index and not a reference, because a later `emplace_back` may move
    // the rows in memory. Rows are only appended or cleared together, so an index keeps its
    // meaning.
    row.addButton->onClick([this, index] { pushSetupPlayer(index); });
    onClickWithSound(*row.deleteButton, [this, index] { removePlayerOfRow(index); });
}

void CheckIn::pushSetupPlayer(int row) {
    // Holding a new picker detaches the one before it, so at most one picker reports to this page.
    const Ref<SetupProfile> list = picker.hold(SetupProfile::create(), this);
    list->pickRow = row;
    list->pickMode = true;
    list->refreshTable();
    Director::instance().pushScene(SetupProfile::createScene(list));
}

void CheckIn::startGame(int startCode) {
    Config::contestants.clear();
    // The contestants are gathered before `freeMemory` empties the rows. A free row takes part
    // with a guest, so each drone that has a row gets a contestant.
    for (const auto& row : rows) Config::contestants.push_back(row.contestant());
    freeMemory();
    Util::disableIdleTimer();

    // The station does not wait for a player who is still being picked: whatever lies over this page goes with it.
    Director& director = Director::instance();
    director.popToRootScene();
    director.replaceScene(mode == Station::kRaceMode ? Racing::createScene(startCode) : Battle::createScene(startCode));
}

void CheckIn::back() {
    freeMemory();
    // Without this, the next check-in would bring back the rows of the last game.
    Config::contestants.clear();
    Config::playButtonSound();
    Director::instance().replaceScene(WaitingStatus::createScene());
}

void CheckIn::freeMemory() {
    picker.detach();
    // Clearing does not vacate the rows: the players keep their drone numbers, which
    // `insertPlayerForReplay` reads to rebuild the rows.
    rows.clear();
    VTRecorder::delegate = nullptr;
}

void CheckIn::onTouchEnded(const Touch& touch) {
    const auto row = std::ranges::find_if(rows, [&touch](const auto& each) { return each.contains(touch.location); });
    if (row == rows.end()) return;

    Config::playButtonSound();
    const auto index = static_cast<int>(row - rows.begin());
    // A touch anywhere on a row's frame acts as its visible button does: it empties a taken row
    // and opens the picker for a free one.
    if (row->isTaken()) {
        removePlayerOfRow(index);
    } else {
        pushSetupPlayer(index);
    }
}

void CheckIn::onKeyReleased(KeyCode key) {
    if (key == KeyCode::Back) back();
}

}  // namespace vantor
