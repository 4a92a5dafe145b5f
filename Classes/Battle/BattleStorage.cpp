/*
 * Turns the finished battle into a record and stores it with its players and their achievements.
 * All database writes share one transaction, and the achievements come last in it, so that their
 * counts can take in the battle just stored. The record stays in the battle whether or not the
 * storing succeeds, and a failure puts up a notice.
 */
#include <algorithm>

#include "Battle/Battle.h"
#include "Core/Log.h"
#include "Core/Settings.h"
#include "Database/Database.h"

namespace vantor {
namespace {

void saveAchievementsOf(int player, const std::string& date) {
    Database& database = Database::getIntance();
    database.insertAchievementGrades({Config::achievement18BattleMin60, Config::achievement19BattleMin180,
                                      Config::achievement20BattleMin300, Config::achievement21BattleMin600},
                                     player, database.selectAchievementBattleNumMin(player), date);
    // Limits overlap: a battle that counts for 3 minutes lies within 4, 5 and 6 minutes as well.
    for (const auto& [achievement, minutes] : {std::pair(Config::achievement22BattleFinishWithinMins6, 6),
                                               std::pair(Config::achievement23BattleFinishWithinMins5, 5),
                                               std::pair(Config::achievement24BattleFinishWithinMins4, 4),
                                               std::pair(Config::achievement25BattleFinishWithinMins3, 3)}) {
        const int battles = database.selectAchievementBattleFinishWithinNumMin(player, minutes);
        database.insertAchievement({achievement->id, player, battles, date});
    }
    database.insertAchievementGrades({Config::achievement26BattleGameWin10, Config::achievement27BattleGameWin25,
                                      Config::achievement28BattleGameWin50, Config::achievement29BattleGameWin100},
                                     player, database.selectAchievementBattleGameWin(player), date);
}

}  // namespace

void Battle::saveRecord(bool win) {
    record = make<BattleRecordModel>();
    record->game_round = Config::nextGameNumber();
    record->play_date_time = Config::getCurrentDate();
    // The clock may have run below zero, so this can come to more than six minutes.
    record->game_used_time = Config::toSeconds(kTimeLimit - clock);
    record->remain_live_point = lifePoints;
    // Filled from the back: the first hit takes the last slot. A hit with 300 seconds left is
    // stored as 60, the seconds since the start. There must be at least as many slots as hits.
    std::ranges::transform(hitTimes, record->time_live_point.rbegin(), [](int left) { return kSecondsToFight - left; });
    record->num_players = static_cast<int>(Config::contestants.size());
    record->game_win = win ? 1 : 0;

    Database& database = Database::getIntance();
    const bool isStored = database.transaction([&] {
        // The number is settled inside the transaction, and the record keeps whichever one it
        // gets.
        record->game_round = Config::freeGameNumber(record->game_round);
        database.insertBattleRecord(*record);
        BattleRecordPlayerModel relation;
        // Has to be read before the players are inserted, since each insert may change the last
        // row id.
        relation.battle_id = database.selectLastInsertRowId();
        for (const auto& contestant : Config::contestants) {
            relation.player_id = contestant->getId();
            database.insertBattleRecordPlayer(relation);
        }
        saveAchievement();
    });
    // Only now, so that whatever befalls the settings, the battle is safe.
    Settings::instance().setInt(Config::kGameCounterKey, record->game_round);
    if (isStored) return;
    logLine("Battle {} could not be stored", record->game_round);
    // The record page shows the battle all the same, under the notice until it is read.
    unsavedNotice = addChild(AlertBox::create("The battle could not be saved."), kCover);
}

void Battle::saveAchievement() {
    // Taken once, so that all contestants get the same date.
    const std::string date = Config::getCurrentDateType2();
    for (const auto& contestant : Config::contestants) saveAchievementsOf(contestant->getId(), date);
}

}  // namespace vantor
