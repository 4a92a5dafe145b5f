/*
 * Lays out the file's tables, then the indexes on game numbers, and last has the running totals
 * counted. Each statement creates only what is missing, so running them again on an existing file
 * changes nothing. It also means that a column added here does not reach a file that already has
 * the table.
 */
#include "Database/Database.h"

// Every statement names its columns, so a file whose tables hold them in another order serves as well.
namespace vantor {

// The order matters at the end: the indexes need `record` and `battle_record`, and countAll puts
// triggers on the race and battle tables and reads their rows, so these must exist by then.
void Database::createTables() {
    createPlayerTable();
    createAchievementPlayerRelationTable();
    createRecordTable();
    createRaceRecordPlayerRelationTable();
    createBattleRecordTable();
    createBattleRecordPlayerRelationTable();
    createGameRoundIndexes();
    countAll();
}

// Each store looks up its number, and the highest, among every game on file.
void Database::createGameRoundIndexes() {
    if (!canStore) return;
    // With the index SQLite takes max(game_round) from its end instead of reading the whole table,
    // and selectFreeGameRoundAfter can walk the numbers in order.
    execute("CREATE INDEX IF NOT EXISTS record_game_round ON record (game_round)");
    execute("CREATE INDEX IF NOT EXISTS battle_record_game_round ON battle_record (game_round)");
}

void Database::createPlayerTable() {
    // With autoincrement an id is not given out again after its row is gone, so old results cannot
    // pass to a new player.
    createTable(R"(CREATE TABLE IF NOT EXISTS player (
        id INTEGER PRIMARY KEY autoincrement,
        name varchar(255),
        create_at varchar(255),
        head_image varchar(1000),
        slogan varchar(1000),
        is_delete INTEGER DEFAULT 0))");
}

void Database::createAchievementPlayerRelationTable() {
    // One row for each pair of achievement and player, whatever the number of games.
    createTable(R"(CREATE TABLE IF NOT EXISTS achievement_player_relation (
        achievement_id INTEGER,
        player_id INTEGER,
        current_quantity INTEGER,
        finish_time varchar(255),
        PRIMARY KEY(achievement_id, player_id)))");
}

void Database::createRecordTable() {
    createTable(R"(CREATE TABLE IF NOT EXISTS record (
        id INTEGER PRIMARY KEY autoincrement,
        game_round INTEGER,
        play_date_time varchar(255),
        game_used_time DOUBLE,
        num_players INTEGER))");
}

void Database::createRaceRecordPlayerRelationTable() {
    // The key allows a player one result in a race, so storing the same pair again replaces the
    // first.
    createTable(R"(CREATE TABLE IF NOT EXISTS race_record_player_relation (
        racing_id INTEGER,
        player_id INTEGER,
        rank INTEGER,
        lap1_time DOUBLE, lap2_time DOUBLE, lap3_time DOUBLE,
        average_time DOUBLE,
        total_time DOUBLE,
        finish_lap1 INTEGER, finish_lap2 INTEGER, finish_lap3 INTEGER,
        drone_id INTEGER,
        PRIMARY KEY(racing_id, player_id)))");
}

void Database::createBattleRecordTable() {
    // The life point columns run from 11 down to 0, while the model's array runs up from 0, which
    // is why it is written and read in reverse.
    createTable(R"(CREATE TABLE IF NOT EXISTS battle_record (
        id INTEGER PRIMARY KEY autoincrement,
        game_round INTEGER,
        play_date_time varchar(255),
        game_used_time DOUBLE,
        remain_live_point INTEGER,
        time_live_point_11 INTEGER, time_live_point_10 INTEGER, time_live_point_9 INTEGER,
        time_live_point_8 INTEGER, time_live_point_7 INTEGER, time_live_point_6 INTEGER,
        time_live_point_5 INTEGER, time_live_point_4 INTEGER, time_live_point_3 INTEGER,
        time_live_point_2 INTEGER, time_live_point_1 INTEGER, time_live_point_0 INTEGER,
        num_players INTEGER,
        game_win INTEGER))");
}

void Database::createBattleRecordPlayerRelationTable() {
    createTable(R"(CREATE TABLE IF NOT EXISTS battle_record_player_relation (
        battle_id INTEGER,
        player_id INTEGER,
        PRIMARY KEY(battle_id, player_id)))");
}

}  // namespace vantor
