/*
 * Stores a race with each drone's result and brings the achievements of the players who are not
 * guests up to date. saveRecord puts all of it into one database transaction: first the race row,
 * whose id the results need, then the results, then the achievements, whose counts are read back
 * from the database. The race's id and number are taken over by the Racing object only when the
 * transaction succeeds, so a failed save leaves both as they were for the next try.
 */
#include <algorithm>

#include "Core/Log.h"
#include "Core/Settings.h"
#include "Database/Database.h"
#include "Racing/Racing.h"

namespace vantor {
namespace {

/// Games of so many players go on being counted beyond their targets, up to this.
constexpr int kMostGamesCounted = 50;

// Ranks count from 0 in the race and from 1 in the database, so the leader's 0 is stored as 1. All
// three laps are written, flown or not, and the finish flags tell the two apart.
void saveResult(const PlayerTimer& timer, int racingId) {
    RaceRecordPlayerModel result;
    result.racing_id = racingId;
    result.player_id = timer.player->getId();
    result.rank = timer.rank + 1;
    result.lap1_time = timer.lap(1).time();
    result.lap2_time = timer.lap(2).time();
    result.lap3_time = timer.lap(3).time();
    result.average_time = timer.getAverageTime();
    result.total_time = timer.getTotalTime();
    result.finish_lap1 = timer.lap(1).finished;
    result.finish_lap2 = timer.lap(2).finished;
    result.finish_lap3 = timer.lap(3).finished;
    result.drone_id = timer.player->droneId;
    Database::getIntance().insertRaceRecordPlayer(result);
}

// Must run after the race's results are inserted, since it asks the database for totals and keeps
// no counts of its own.
void saveAchievementsOf(int player, const std::string& date) {
    Database& database = Database::getIntance();
    for (const auto& [achievement, players] :
         {std::pair(Config::achievement2PlayersGame2, 2), std::pair(Config::achievement3PlayersGame4, 4),
          std::pair(Config::achievement4PlayersGame6, 6), std::pair(Config::achievement5PlayersGame8, 8)}) {
        // The stored count stops growing at the cap: 63 games are stored as 50.
        const int games = database.selectAchievementNumRoundsPlayersGame(player, players);
        database.insertAchievement({achievement->id, player, std::min(games, kMostGamesCounted), date});
    }
    database.insertAchievementGrades({Config::achievement6RaceMin60, Config::achievement7RaceMin180,
                                      Config::achievement8RaceMin300, Config::achievement9RaceMin600},
                                     player, database.selectAchievementRaceNumMin(player), date);
    database.insertAchievementGrades({Config::achievement10RaceChampion10, Config::achievement11RaceChampion25,
                                      Config::achievement12RaceChampion50, Config::achievement13RaceChampion100},
                                     player, database.selectAchievementRaceChampion(player), date);
    database.insertAchievementGrades(
        {Config::achievement14RaceFinishAllLap10, Config::achievement15RaceFinishAllLap25,
         Config::achievement16RaceFinishAllLap50, Config::achievement17RaceFinishAllLap100},
        player, database.selectAchievementRaceFinishAllLap(player), date);
}

}  // namespace

void Racing::saveRecord() {
    RecordModel record;
    record.id = recordId;
    record.game_round = raceNumber;
    record.play_date_time = Config::getCurrentDate();
    record.game_used_time = Config::toSeconds(raceClock);
    record.num_players = static_cast<int>(timers.size());

    Database& database = Database::getIntance();
    const bool isStored = database.transaction([&] {
        // A negative recordId means that the race has not been stored yet, so the number is picked
        // until a save succeeds and kept by the saves after that.
        if (recordId < 0) record.game_round = Config::freeGameNumber(raceNumber);
        database.insertRecord(record);
        record.id = database.selectLastInsertRowId();
        for (const auto& timer : timers) saveResult(*timer, record.id);
        saveAchievement();
    });
    // Only now, so that whatever befalls the settings, the race is safe.
    Settings::instance().setInt(Config::kGameCounterKey, record.game_round);
    if (isStored) {
        recordId = record.id;
        raceNumber = record.game_round;
        // Another game on the same file may have taken the number that the race began with.
        titleLabel->setText(titleOf(raceNumber));
        return;
    }
    logLine("Race {} could not be stored", raceNumber);
    // A read-back may fail to store again while the first notice is still up.
    if (!unsavedNotice || unsavedNotice->parent() == nullptr) {
        unsavedNotice = addChild(AlertBox::create("The race could not be saved."), kCoverZOrder);
    }
}

// The date is read once, so that all the players of the race get the same one.
void Racing::saveAchievement() const {
    const std::string date = Config::getCurrentDateType2();
    for (const auto& timer : timers) {
        if (!timer->player->isGuest()) saveAchievementsOf(timer->player->getId(), date);
    }
}

}  // namespace vantor
