#include "RaceRecord/RaceRecord.h"

#include <algorithm>

#include <fmt/core.h>

#include "BackgroundSlash/BackgroundSlash.h"
#include "Common/Scenery.h"
#include "Database/Database.h"
#include "Scene/Director.h"

namespace vantor {

RaceRecord::RaceRecord(const RecordModel& record) {
    initUI();
    initData(record);
    addListener();
    setKeyboardEnabled(true);
}

void RaceRecord::initUI() {
    addCentered(*this, "common/bg_common.jpg");
    addChild(BackgroundSlash::create());
    detailBoard = addChildAt(RacingDetail::create(), S({0, -240}));

    TopRow topRow(*this);
    backButton = topRow.addBackButton();
    shareButton = topRow.addShareButton();
    dateLabel = topRow.addDateLabel();
}

void RaceRecord::initData(const RecordModel& record) {
    const auto results = Database::getIntance().selectRaceRecordPlayersByRacingId(record.id);
    // The file may hold more rows than a race can have.
    const int rows = std::min(static_cast<int>(results.size()), RacingDetail::kRows);
    for (int row = 0; row < rows; ++row) showResult(row, *results[row]);

    dateLabel->setText(record.play_date_time);
    addPageTitle(*this, fmt::format("Race {}", record.game_round));
}

void RaceRecord::showResult(int row, const RaceRecordPlayerModel& result) {
    PlayerTimer timer(result.player, row);
    timer.laps = {{{result.lap1_time, result.finish_lap1},
                   {result.lap2_time, result.finish_lap2},
                   {result.lap3_time, result.finish_lap3}}};
    for (int lap = 1; lap <= Station::kLaps; ++lap) {
        if (timer.lap(lap).finished) timer.lapCount = lap;
    }
    detailBoard->updateUI(row, result.player.get());
    detailBoard->updateTimer(row, timer);

    // A disqualification is not stored, so a lap over the limit is all there is to go by.
    const auto isOverLimit = [](const PlayerTimer::Lap& lap) { return lap.time > PlayerTimer::kTimeLimit; };
    detailBoard->setDq(row, std::ranges::any_of(timer.laps, isOverLimit));
}

void RaceRecord::addListener() {
    backButton->onClick(back);
    onClickWithSound(*shareButton, [this] { sharing.start(); });
}

void RaceRecord::back() {
    Config::playButtonSound();
    Director::instance().popScene();
}

void RaceRecord::onKeyReleased(KeyCode key) {
    if (key == KeyCode::Back) back();
}

}  // namespace vantor
