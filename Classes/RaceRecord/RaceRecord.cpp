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
    const std::array stored{std::pair(result.lap1_time, result.finish_lap1),
                            std::pair(result.lap2_time, result.finish_lap2),
                            std::pair(result.lap3_time, result.finish_lap3)};
    for (int lap = 1; lap <= Station::kLaps; ++lap) {
        const auto [time, finished] = stored[lap - 1];
        // Each to its nearest hundredth, as the race showed it; earlier versions stored sums that lie a little off.
        // No lap takes less than no time, and one over the limit is out whatever its time: it is taken just over
        // it, where three still add up.
        constexpr int kJustOver = PlayerTimer::kTimeLimit + 1;
        if (time != PlayerTimer::kNone) {
            timer.lap(lap) = {.ticks = std::clamp(Config::toHundredths(time), 0, kJustOver), .finished = finished};
        }
        // As in the race, the average is over the laps started.
        if (timer.lap(lap).hasStarted()) timer.lapCount = lap;
    }
    detailBoard->updateUI(row, result.player.get());
    detailBoard->updateTimer(row, timer);

    // A disqualification is not stored, so a lap over the limit is all there is to go by. The stored seconds decide,
    // as they did when earlier versions stored a lap just over the limit.
    const auto isOverLimit = [](const auto& lap) { return lap.first > Config::toSeconds(PlayerTimer::kTimeLimit); };
    detailBoard->setDq(row, std::ranges::any_of(stored, isOverLimit));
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
