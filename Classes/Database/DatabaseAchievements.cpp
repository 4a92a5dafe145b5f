#include "Database/Database.h"

namespace vantor {
namespace {

constexpr int kSecondsPerMinute = 60;

Ref<AchievementPlayerModel> readProgress(Statement& row) {
    auto progress = make<AchievementPlayerModel>(0, 0, 0, "");
    row.read(progress->achievement_id, progress->player_id, progress->current_quantity, progress->finish_time);
    return progress;
}

}  // namespace

bool Database::insertAchievement(const AchievementPlayerModel& progress) {
    return insert("INSERT OR REPLACE INTO achievement_player_relation VALUES (?, ?, ?, ?)",
                  {progress.achievement_id, progress.player_id, progress.current_quantity, progress.finish_time});
}

void Database::insertAchievementGrades(std::initializer_list<Ref<AchievementModel>> grades, int playerId, int count,
                                       const std::string& date) {
    for (const auto& grade : grades) insertAchievement({grade->id, playerId, std::min(count, grade->target), date});
}

std::vector<Ref<AchievementPlayerModel>> Database::selectAchievementByPlayerId(int playerId) {
    return selectRows("SELECT * FROM achievement_player_relation WHERE player_id = ?", {playerId}, readProgress);
}

// CROSS JOIN makes SQLite walk the games and look each one's player up by key, not walk every player of every game.

int Database::selectAchievementRaceNumMin(int playerId) {
    const int seconds = selectNumber(R"(SELECT sum(game_used_time)
        FROM record CROSS JOIN race_record_player_relation ON id = racing_id WHERE player_id = ?)",
                                     {playerId});
    return seconds / kSecondsPerMinute;
}

int Database::selectAchievementRaceChampion(int playerId) {
    return selectNumber("SELECT count(*) FROM race_record_player_relation WHERE player_id = ? AND rank = 1",
                        {playerId});
}

int Database::selectAchievementRaceFinishAllLap(int playerId) {
    return selectNumber(R"(SELECT count(*) FROM race_record_player_relation
        WHERE player_id = ? AND finish_lap1 = 1 AND finish_lap2 = 1 AND finish_lap3 = 1)",
                        {playerId});
}

int Database::selectAchievementBattleNumMin(int playerId) {
    const int seconds = selectNumber(R"(SELECT sum(game_used_time)
        FROM battle_record CROSS JOIN battle_record_player_relation ON id = battle_id WHERE player_id = ?)",
                                     {playerId});
    return seconds / kSecondsPerMinute;
}

int Database::selectAchievementBattleFinishWithinNumMin(int playerId, int minutes) {
    return selectNumber(R"(SELECT count(*)
        FROM battle_record CROSS JOIN battle_record_player_relation ON id = battle_id
        WHERE player_id = ? AND game_used_time < ?)",
                        {playerId, minutes * kSecondsPerMinute});
}

int Database::selectAchievementBattleGameWin(int playerId) {
    return selectNumber(R"(SELECT count(*)
        FROM battle_record CROSS JOIN battle_record_player_relation ON id = battle_id
        WHERE player_id = ? AND game_win = 1)",
                        {playerId});
}

int Database::selectAchievementNumRoundsPlayersGame(int playerId, int numPlayers) {
    return selectNumber(R"(SELECT
        (SELECT count(*) FROM record CROSS JOIN race_record_player_relation ON id = racing_id
         WHERE player_id = ?1 AND num_players = ?2) +
        (SELECT count(*) FROM battle_record CROSS JOIN battle_record_player_relation ON id = battle_id
         WHERE player_id = ?1 AND num_players = ?2))",
                        {playerId, numPlayers});
}

}  // namespace vantor
