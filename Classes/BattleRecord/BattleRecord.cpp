/*
 * Shows one battle record as a chart with a title, a result time and buttons. Construction builds
 * the widgets, fills them from the record and then connects the buttons, so each step relies on
 * the one before. A page that was not opened from the list also takes station codes, which can
 * lead straight to the next check-in. Each way out goes through the same cleanup before the scene
 * changes.
 */
#include "BattleRecord/BattleRecord.h"

#include <fmt/core.h>

#include "BackgroundCursor/BackgroundCursor.h"
#include "CheckIn/CheckIn.h"
#include "Common/Scenery.h"
#include "Home/Home.h"
#include "Scene/Director.h"

namespace vantor {
namespace {

/// The seconds into the battle at which the station lost a life point, first lost first.
std::vector<int> hitSecondsOf(const BattleRecordModel& battle) {
    std::vector<int> seconds;
    // Life points are lost from the highest index down, so this order gives the first hit first.
    // With 2 points remaining, the entries down to index 2 are read; a negative remainder still
    // stops at index 0.
    for (int left = Station::kLifePoints - 1; left >= 0 && left >= battle.remain_live_point; --left) {
        // A time of 0 counts as not recorded and gets no dot.
        if (const int second = battle.time_live_point[left]; second != 0) seconds.push_back(second);
    }
    return seconds;
}

}  // namespace

BattleRecord::BattleRecord(Ref<BattleRecordModel> record, bool fromList)
    : record(std::move(record)), fromList(fromList) {
    initUI();
    initData();
    addListener();
    setKeyboardEnabled(true);
    if (!fromList) listenToStation();
}

void BattleRecord::initUI() {
    addCentered(*this, "check_in/check_in_battle_bg.jpg");
    addChild(BackgroundCursor::create());
    chart = addChild(BattleDetail::create());

    TopRow row(*this);
    leaveButton = fromList ? row.addBackButton() : row.addButton("battle_detail/btn_top_home2.png");
    shareButton = row.addShareButton();
    if (fromList) dateLabel = row.addDateLabel();
}

void BattleRecord::initData() {
    chart->setHitTimes(hitSecondsOf(*record));
    chart->setUsedTime(record->game_win != 0 ? Config::formatTimeForBattleDetail(record->game_used_time) : "-:--");
    // The date label exists only for a page from the list; otherwise the reference is null.
    if (fromList) dateLabel->setText(record->play_date_time);
    addPageTitle(*this, fmt::format("Battle {}", record->game_round));
}

void BattleRecord::addListener() {
    onClickWithSound(*leaveButton, [this] { leave(); });
    onClickWithSound(*shareButton, [this] { sharing.start(); });
}

void BattleRecord::getCMD(int code) {
    // Both codes lead to the check-in for a battle; all others are ignored.
    if (code != Station::kBattleMode && code != Station::kBackToCheckIn) return;
    clearMemory();
    Director::instance().replaceScene(CheckIn::createScene(Station::kBattleMode));
}

void BattleRecord::onKeyReleased(KeyCode key) {
    if (key != KeyCode::Back) return;
    Config::playButtonSound();
    leave();
}

void BattleRecord::leave() {
    clearMemory();
    if (fromList) {
        // The list still lies beneath this page, so popping returns to it, while a page shown
        // after a battle has to be replaced.
        Director::instance().popScene();
    } else {
        Director::instance().replaceScene(Home::createScene());
    }
}

void BattleRecord::clearMemory() {
    chart->clearAll();
    chart->removeFromParent();
    // From here on the station's codes no longer reach this page.
    VTRecorder::delegate = nullptr;
}

}  // namespace vantor
