#include <algorithm>
#include <limits>
#include <utility>

#include <fmt/format.h>

#include "Core/Log.h"
#include "Database/Database.h"

namespace vantor {
namespace {

// Columns are named in every statement, so that a table whose columns stand in another order is read and written the
// same. Each list is in the order of its model's fields.
constexpr std::string_view kRaceColumns = "id, game_round, play_date_time, game_used_time, num_players";
constexpr std::string_view kRaceResultColumns =
    "racing_id, player_id, rank, lap1_time, lap2_time, lap3_time, average_time, total_time, finish_lap1, finish_lap2, "
    "finish_lap3, drone_id";
constexpr std::string_view kBattleColumns =
    "id, game_round, play_date_time, game_used_time, remain_live_point, time_live_point_11, time_live_point_10, "
    "time_live_point_9, time_live_point_8, time_live_point_7, time_live_point_6, time_live_point_5, "
    "time_live_point_4, time_live_point_3, time_live_point_2, time_live_point_1, time_live_point_0, num_players, "
    "game_win";
constexpr std::string_view kBattleContestantColumns = "battle_id, player_id";

/// "INSERT OR REPLACE INTO table (columns) VALUES (?, ?, ...)", with a value for each column.
std::string insertion(std::string_view table, std::string_view columns) {
    const auto count = std::ranges::count(columns, ',') + 1;
    std::string values = "?";
    for (int index = 1; index < count; ++index) values += ", ?";
    return fmt::format("INSERT OR REPLACE INTO {} ({}) VALUES ({})", table, columns, values);
}

/// The columns, each under the table's name.
std::string qualified(std::string_view table, std::string_view columns) {
    std::string text = fmt::format("{}.", table);
    for (const char letter : columns) text += letter == ' ' ? fmt::format(" {}.", table) : std::string(1, letter);
    return text;
}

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
    static const std::string sql = insertion("record", kRaceColumns);
    const SqlValue id = race.id > 0 ? SqlValue(race.id) : nullptr;
    return insert(sql.c_str(), {id, race.game_round, race.play_date_time, race.game_used_time, race.num_players});
}

bool Database::insertRaceRecordPlayer(const RaceRecordPlayerModel& result) {
    static const std::string sql = insertion("race_record_player_relation", kRaceResultColumns);
    return insert(sql.c_str(), {result.racing_id, result.player_id, result.rank, result.lap1_time, result.lap2_time,
                                result.lap3_time, result.average_time, result.total_time, result.finish_lap1,
                                result.finish_lap2, result.finish_lap3, result.drone_id});
}

bool Database::insertBattleRecord(const BattleRecordModel& battle) {
    static const std::string sql = insertion("battle_record", kBattleColumns);
    SqlValues values{nullptr, battle.game_round, battle.play_date_time, battle.game_used_time,
                     battle.remain_live_point};
    values.insert(values.end(), battle.time_live_point.rbegin(), battle.time_live_point.rend());
    values.insert(values.end(), {battle.num_players, battle.game_win});
    return insert(sql.c_str(), values);
}

bool Database::insertBattleRecordPlayer(const BattleRecordPlayerModel& contestant) {
    static const std::string sql = insertion("battle_record_player_relation", kBattleContestantColumns);
    return insert(sql.c_str(), {contestant.battle_id, contestant.player_id});
}

std::vector<Ref<RecordModel>> Database::selectAllRaceRecordByPlayer(int playerId) {
    static const std::string sql = fmt::format(
        "SELECT {} FROM record JOIN race_record_player_relation ON record.id = racing_id WHERE player_id = ? "
        "ORDER BY record.id DESC",
        qualified("record", kRaceColumns));
    return selectRows(sql.c_str(), {playerId}, readRace);
}

std::vector<Ref<BattleRecordModel>> Database::selectAllBattleRecordByPlayerId(int playerId) {
    static const std::string sql = fmt::format(
        "SELECT {} FROM battle_record JOIN battle_record_player_relation ON battle_record.id = battle_id "
        "WHERE player_id = ? ORDER BY battle_record.id DESC",
        qualified("battle_record", kBattleColumns));
    return selectRows(sql.c_str(), {playerId}, readBattle);
}

std::vector<Ref<RaceRecordPlayerModel>> Database::selectRaceRecordPlayersByRacingId(int racingId) {
    static const std::string sql =
        fmt::format("SELECT {} FROM race_record_player_relation WHERE racing_id = ? ORDER BY rank", kRaceResultColumns);
    auto results = selectRows(sql.c_str(), {racingId}, readRaceResult);
    for (const auto& result : results) {
        result->player = selectPlayerById(result->player_id);
        if (!result->player) result->player = PlayerModel::createGuest(result->drone_id);
    }
    return results;
}

int Database::selectLastGameRound() {
    int last = 0;
    std::string kind;
    // The number is read as an int, which would take only the low bits of a larger one: it is brought within first.
    // Each table's highest comes from its index.
    execute(R"(SELECT max(min(max(game_round), 2147483647), 0), typeof(max(game_round)) FROM (
        SELECT max(game_round) AS game_round FROM record UNION ALL SELECT max(game_round) FROM battle_record))",
            {}, [&](Statement& row) { row.read(last, kind); });
    if (kind == "null" || (kind == "integer" && last < std::numeric_limits<int>::max())) return last;

    // SQLite orders text and blobs above every number, so a single game number that another program wrote as no number
    // would make every later one the largest; and no game number can follow the largest. Looking at each number costs
    // three times as much, so only then.
    int others = 0;
    int tooLarge = 0;
    execute(R"(SELECT max(max(CASE WHEN typeof(game_round) = 'integer' AND game_round < 2147483647 THEN game_round END),
                          0),
                      sum(typeof(game_round) NOT IN ('integer', 'null')),
                      sum(typeof(game_round) = 'integer' AND game_round >= 2147483647) FROM (
        SELECT game_round FROM record UNION ALL SELECT game_round FROM battle_record))",
            {}, [&](Statement& row) { row.read(last, others, tooLarge); });
    if (others > 0 && !std::exchange(hasToldOfOtherGameRounds, true)) {
        logLine("Leaving out {} game numbers on file that are no whole numbers", others);
    }
    if (tooLarge > 0 && !std::exchange(hasToldOfTooLargeGameRounds, true)) {
        logLine("Leaving out {} game numbers on file that are too large for another to follow", tooLarge);
    }
    return last;
}

int Database::selectFreeGameRoundAfter(int number) {
    // In order through both indexes at once, up to the first number that is missing. Numbers after the largest are
    // given in turn too, so mostly the first is. Numbers of other kinds are left out here too, as they are above.
    static constexpr auto kTaken = R"(
        SELECT game_round FROM record
        WHERE game_round > ?1 AND game_round < 2147483647 AND typeof(game_round) = 'integer'
        UNION SELECT game_round FROM battle_record
        WHERE game_round > ?1 AND game_round < 2147483647 AND typeof(game_round) = 'integer'
        ORDER BY 1)";
    if (connection == nullptr || transactionState == Transaction::Failed) return 1;
    for (const int after : {std::max(number, 0), 0}) {
        Statement taken(connection, kTaken, {after}, keptStatements);
        int free = after + 1;
        bool isGap = false;
        while (!isGap && taken.step()) {
            int next = 0;
            taken.read(next);
            isGap = next != free;
            if (!isGap) ++free;
        }
        if (!isGap && !hasRun(taken)) return 1;
        if (free < std::numeric_limits<int>::max()) return free;
    }
    return 1;
}

bool Database::isGameRoundTaken(int number) {
    // One that cannot be looked up is taken to be taken.
    return selectNumber(
               "SELECT EXISTS (SELECT 1 FROM record WHERE game_round = ?1) OR "
               "EXISTS (SELECT 1 FROM battle_record WHERE game_round = ?1)",
               {number}, 1) != 0;
}

}  // namespace vantor
