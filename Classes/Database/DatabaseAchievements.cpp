/*
 * Keeps each player's progress on achievements and answers the counts that such progress is
 * measured by. Progress is written and read as rows of one table, while the counts are sums over
 * tally tables, fetched through `selectTotal`, which first brings them up to date where needed.
 */
#include "Database/Database.h"

namespace vantor {
namespace {

// Reads by position, so the columns of the SELECT in `selectAchievementByPlayerId` must keep this
// order.
Ref<AchievementPlayerModel> readProgress(Statement& row) {
    auto progress = make<AchievementPlayerModel>(0, 0, 0, "");
    row.read(progress->achievement_id, progress->player_id, progress->current_quantity, progress->finish_time);
    return progress;
}

}  // namespace

bool Database::insertAchievement(const AchievementPlayerModel& progress) {
    return insert(R"(INSERT OR REPLACE INTO achievement_player_relation
                     (achievement_id, player_id, current_quantity, finish_time) VALUES (?, ?, ?, ?))",
                  {progress.achievement_id, progress.player_id, progress.current_quantity, progress.finish_time});
}

void Database::insertAchievementGrades(std::initializer_list<Ref<AchievementModel>> grades, int playerId, int count,
                                       const std::string& date) {
    // With targets of 10 and 50, a count of 30 is stored as 10 and 30. The date goes into every
    // grade, reached or not. Within a transaction, one failed insert keeps the later ones from
    // running and makes the whole transaction fail.
    for (const auto& grade : grades) insertAchievement({grade->id, playerId, std::min(count, grade->target), date});
}

std::vector<Ref<AchievementPlayerModel>> Database::selectAchievementByPlayerId(int playerId) {
    return selectRows(R"(SELECT achievement_id, player_id, current_quantity, finish_time
                         FROM achievement_player_relation WHERE player_id = ?)",
                      {playerId}, readProgress);
}

// The counts come from the running totals, which a player's games keep up to date. Minutes are of the hundredths
// summed, and counted in the query, where the sum cannot overflow.

int Database::selectAchievementRaceNumMin(int playerId) {
    // Sums before dividing, so two rows of 3000 hundredths make one minute rather than none; what
    // is left over is dropped, and 17999 gives 2.
    return selectTotal("SELECT sum(hundredths) / 6000 FROM race_tally WHERE player_id = ?", {playerId});
}

int Database::selectAchievementRaceChampion(int playerId) {
    return selectTotal("SELECT sum(wins) FROM race_places WHERE player_id = ?", {playerId});
}

int Database::selectAchievementRaceFinishAllLap(int playerId) {
    return selectTotal("SELECT sum(all_laps) FROM race_places WHERE player_id = ?", {playerId});
}

int Database::selectAchievementBattleNumMin(int playerId) {
    return selectTotal("SELECT sum(hundredths) / 6000 FROM battle_tally WHERE player_id = ?", {playerId});
}

int Database::selectAchievementBattleFinishWithinNumMin(int playerId, int minutes) {
    // The limit itself is excluded: for 5, rows with 4 minutes count and those with 5 do not.
    return selectTotal("SELECT sum(battles) FROM battle_tally WHERE player_id = ? AND minutes < ?",
                       {playerId, minutes});
}

int Database::selectAchievementBattleGameWin(int playerId) {
    return selectTotal("SELECT sum(wins) FROM battle_tally WHERE player_id = ?", {playerId});
}

int Database::selectAchievementNumRoundsPlayersGame(int playerId, int numPlayers) {
    // UNION ALL keeps equal numbers apart: 3 races and 3 battles give 6, where a plain UNION would
    // merge them into 3. The numbered parameters let two values fill four places.
    return selectTotal(R"(SELECT sum(games) FROM (
        SELECT races AS games FROM race_tally WHERE player_id = ?1 AND num_players = ?2 UNION ALL
        SELECT battles FROM battle_tally WHERE player_id = ?1 AND num_players = ?2))",
                       {playerId, numPlayers});
}

}  // namespace vantor
