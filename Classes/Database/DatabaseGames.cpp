#include <algorithm>

#include "Database/Database.h"

namespace vantor {
namespace {

Ref<RecordModel> readRace(Statement& row) {
    auto race = make<RecordModel>();
    row.read(race->id, race->game_round, race->play_date_time, race->game_used_time, race->num_players);
    return race;
}

Ref<RaceRecordPlayerModel> readRaceResult(Statement& row) {
    auto result = make<RaceRecordPlayerModel>();
    row.read(result->racing_id, result->player_id, result->rank, result->lap1_time, result->lap2_time,
             result->lap3_time, result->average_time, result->total_time, result->finish_lap1, result->finish_lap2,
             result->finish_lap3, result->drone_id);
    return result;
}

Ref<BattleRecordModel> readBattle(Statement& row) {
    auto battle = make<BattleRecordModel>();
    row.read(battle->id, battle->game_round, battle->play_date_time, battle->game_used_time, battle->remain_live_point);
    std::for_each(battle->time_live_point.rbegin(), battle->time_live_point.rend(), [&](int& time) { row.read(time); });
    row.read(battle->num_players, battle->game_win);
    return battle;
}

}  // namespace

bool Database::insertRecord(const RecordModel& race) {
    const SqlValue id = race.id > 0 ? SqlValue(race.id) : nullptr;
    return insert("INSERT OR REPLACE INTO record VALUES (?, ?, ?, ?, ?)",
                  {id, race.game_round, race.play_date_time, race.game_used_time, race.num_players});
}

bool Database::insertRaceRecordPlayer(const RaceRecordPlayerModel& result) {
    return insert("INSERT OR REPLACE INTO race_record_player_relation VALUES (?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?)",
                  {result.racing_id, result.player_id, result.rank, result.lap1_time, result.lap2_time,
                   result.lap3_time, result.average_time, result.total_time, result.finish_lap1, result.finish_lap2,
                   result.finish_lap3, result.drone_id});
}

bool Database::insertBattleRecord(const BattleRecordModel& battle) {
    SqlValues values{battle.game_round, battle.play_date_time, battle.game_used_time, battle.remain_live_point};
    values.insert(values.end(), battle.time_live_point.rbegin(), battle.time_live_point.rend());
    values.insert(values.end(), {battle.num_players, battle.game_win});
    return insert(
        "INSERT OR REPLACE INTO battle_record VALUES (NULL, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?)",
        values);
}

bool Database::insertBattleRecordPlayer(const BattleRecordPlayerModel& contestant) {
    return insert("INSERT OR REPLACE INTO battle_record_player_relation VALUES (?, ?)",
                  {contestant.battle_id, contestant.player_id});
}

std::vector<Ref<RecordModel>> Database::selectAllRaceRecordByPlayer(int playerId) {
    return selectRows(R"(SELECT record.* FROM record JOIN race_record_player_relation ON id = racing_id
                         WHERE player_id = ? ORDER BY id DESC)",
                      {playerId}, readRace);
}

std::vector<Ref<BattleRecordModel>> Database::selectAllBattleRecordByPlayerId(int playerId) {
    return selectRows(R"(SELECT battle_record.* FROM battle_record JOIN battle_record_player_relation ON id = battle_id
                         WHERE player_id = ? ORDER BY id DESC)",
                      {playerId}, readBattle);
}

std::vector<Ref<RaceRecordPlayerModel>> Database::selectRaceRecordPlayersByRacingId(int racingId) {
    auto results = selectRows("SELECT * FROM race_record_player_relation WHERE racing_id = ? ORDER BY rank", {racingId},
                              readRaceResult);
    for (const auto& result : results) {
        result->player = selectPlayerById(result->player_id);
        if (!result->player) result->player = PlayerModel::createGuest(result->drone_id);
    }
    return results;
}

}  // namespace vantor
