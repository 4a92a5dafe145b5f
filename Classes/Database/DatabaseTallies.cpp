#include <array>
#include <optional>

#include <fmt/format.h>
#include <sqlite3.h>

#include "Database/Database.h"

// Each achievement counts over all of a player's games, which would make storing a game slower with every game before
// it. So the connection keeps running totals in tables of its own, which live in memory and never reach the file:
// SQLite's triggers bring them up to date with every row written or replaced, and a rolled back game takes its share
// with it. Another program's writes to the file are found by the file's change counter, and counted anew.
namespace vantor {
namespace {

/// A table of the file, and its column that names a game.
struct Rows {
    std::string_view table;
    std::string_view game;
};

constexpr Rows kRaceResults{"race_record_player_relation", "racing_id"};
constexpr Rows kRaces{"record", "id"};
constexpr Rows kBattleContestants{"battle_record_player_relation", "battle_id"};
constexpr Rows kBattles{"battle_record", "id"};

/// A game's time as its nearest hundredth, as the pages show it, read as they read it: a text as the number that it
/// begins with, or none. No game lasts near the 600 minutes that the longest achievement counts to, nor less than no
/// time, so a stored time beyond either adds nothing that could show, and no sum of them overflows.
constexpr std::string_view kHundredths =
    "CAST(round(min(max(coalesce(CAST({game}.game_used_time AS REAL), 0), 0), 36000) * 100) AS INTEGER)";

struct Column {
    std::string_view name;
    /// What one row adds, over `{player}` (the player's row) and `{game}`, `{hundredths}` (the game's time) and
    /// `{sign}`: -1 for a row that goes.
    std::string_view share;
};

/// Running totals by the first `keys` columns, of each player's rows joined with their games where there are any.
struct Tally {
    std::string_view name;
    std::size_t keys;
    std::vector<Column> columns;
    Rows players;
    std::optional<Rows> games;
};

const std::array<Tally, 3>& tallies() {
    static const std::array<Tally, 3> tallies{
        Tally{"race_tally",
              2,
              {{"player_id", "{player}.player_id"},
               {"num_players", "{game}.num_players"},
               {"races", "{sign}"},
               {"hundredths", "{sign} * {hundredths}"}},
              kRaceResults,
              kRaces},
        Tally{"race_places",
              1,
              {{"player_id", "{player}.player_id"},
               {"wins", "{sign} * ({player}.rank IS 1)"},
               {"all_laps",
                "{sign} * ({player}.finish_lap1 IS 1 AND {player}.finish_lap2 IS 1 AND {player}.finish_lap3 IS 1)"}},
              kRaceResults,
              {}},
        Tally{
            "battle_tally",
            3,
            {{"player_id", "{player}.player_id"},
             {"num_players", "{game}.num_players"},
             // So that "less than m minutes" is "fewer than m whole minutes", to the hundredth. A time that is no
             // number is not judged.
             {"minutes", "CASE WHEN typeof({game}.game_used_time) IN ('integer', 'real') THEN {hundredths} / 6000 END"},
             {"battles", "{sign}"},
             {"hundredths", "{sign} * {hundredths}"},
             {"wins", "{sign} * ({game}.game_win IS 1)"}},
            kBattleContestants,
            kBattles},
    };
    return tallies;
}

std::string joined(const Tally& tally, std::size_t from, std::size_t to, std::string_view pattern) {
    std::string text;
    for (std::size_t index = from; index < to; ++index) {
        if (!text.empty()) text += ", ";
        text += fmt::format(fmt::runtime(pattern), fmt::arg("name", tally.columns[index].name));
    }
    return text;
}

std::string keysOf(const Tally& tally) {
    return joined(tally, 0, tally.keys, "{name}");
}

std::string sharesOf(const Tally& tally, std::string_view player, std::string_view game, std::string_view sign) {
    std::string text;
    for (const Column& column : tally.columns) {
        if (!text.empty()) text += ", ";
        text += fmt::format(fmt::runtime(column.share), fmt::arg("player", player), fmt::arg("game", game),
                            fmt::arg("hundredths", fmt::format(fmt::runtime(kHundredths), fmt::arg("game", game))),
                            fmt::arg("sign", sign));
        text += fmt::format(" AS {}", column.name);
    }
    return text;
}

/// Adds the shares selected to the totals.
std::string addition(const Tally& tally, const std::string& select) {
    return fmt::format("INSERT INTO {} ({}) {} ON CONFLICT ({}) DO UPDATE SET {}", tally.name,
                       joined(tally, 0, tally.columns.size(), "{name}"), select, keysOf(tally),
                       joined(tally, tally.keys, tally.columns.size(), "{name} = {name} + excluded.{name}"));
}

/// For a row of `rows` that comes or goes, as `row` (NEW or OLD).
std::string sharesOfRow(const Tally& tally, const Rows& rows, std::string_view row, std::string_view sign) {
    if (rows.table == tally.players.table) {
        if (!tally.games) return fmt::format("SELECT {} WHERE true", sharesOf(tally, row, "", sign));
        return fmt::format("SELECT {} FROM {} AS game WHERE game.{} = {}.{}", sharesOf(tally, row, "game", sign),
                           tally.games->table, tally.games->game, row, tally.players.game);
    }
    return fmt::format("SELECT {} FROM {} AS player WHERE player.{} = {}.{}", sharesOf(tally, "player", row, sign),
                       tally.players.table, tally.players.game, row, tally.games->game);
}

std::vector<std::string> statementsToCreate(const Tally& tally) {
    std::vector<std::string> statements{fmt::format("CREATE TEMP TABLE IF NOT EXISTS {} ({}, PRIMARY KEY ({}))",
                                                    tally.name, joined(tally, 0, tally.columns.size(), "{name}"),
                                                    keysOf(tally))};
    std::vector<Rows> watched{tally.players};
    if (tally.games) watched.push_back(*tally.games);
    for (const Rows& rows : watched) {
        for (const auto& [event, row, sign] : {std::tuple("INSERT", "NEW", "1"), {"DELETE", "OLD", "-1"}}) {
            statements.push_back(fmt::format("CREATE TEMP TRIGGER IF NOT EXISTS {}_{}_{} AFTER {} ON {} BEGIN {}; END",
                                             tally.name, rows.table, event, event, rows.table,
                                             addition(tally, sharesOfRow(tally, rows, row, sign))));
        }
    }
    return statements;
}

std::string statementToFill(const Tally& tally) {
    std::string rows = fmt::format("{} AS player", tally.players.table);
    if (tally.games) {
        rows += fmt::format(" JOIN {} AS game ON game.{} = player.{}", tally.games->table, tally.games->game,
                            tally.players.game);
    }
    return fmt::format("INSERT INTO temp.{} ({}) SELECT {}, {} FROM (SELECT {} FROM {}) GROUP BY {}", tally.name,
                       joined(tally, 0, tally.columns.size(), "{name}"), keysOf(tally),
                       joined(tally, tally.keys, tally.columns.size(), "sum({name})"),
                       sharesOf(tally, "player", "game", "1"), rows, keysOf(tally));
}

}  // namespace

bool Database::countAll() {
    talliedVersion.reset();
    // The counts and the change counter are to be of the same moment, with no other program's commit between them. A
    // store has them in its own transaction; otherwise they get one.
    const bool isOwnTransaction = connection != nullptr && sqlite3_get_autocommit(connection) != 0;
    if (isOwnTransaction && !execute("BEGIN")) return false;
    const bool isCounted = fillTallies();
    const int version = selectNumber("PRAGMA data_version", {}, -1);
    if (isOwnTransaction && !execute(isCounted ? "COMMIT" : "ROLLBACK")) return false;
    if (isCounted) talliedVersion = version;
    return isCounted;
}

bool Database::fillTallies() {
    // A row replaced is a row deleted, and only these triggers take it away from the totals.
    if (!execute("PRAGMA recursive_triggers = ON")) return false;
    for (const Tally& tally : tallies()) {
        for (const std::string& statement : statementsToCreate(tally)) {
            if (!execute(statement.c_str())) return false;
        }
        const std::string empty = fmt::format("DELETE FROM temp.{}", tally.name);
        if (!execute(empty.c_str()) || !execute(statementToFill(tally).c_str())) return false;
    }
    return true;
}

int Database::selectTotal(const char* sql, const SqlValues& values) {
    const bool isCurrent = talliedVersion && *talliedVersion == selectNumber("PRAGMA data_version", {}, -1);
    if (!isCurrent && !countAll()) return 0;
    return selectNumber(sql, values);
}

}  // namespace vantor
