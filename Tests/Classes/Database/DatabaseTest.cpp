/*
 * Tests the game's database layer against a real SQLite file, looking at it from two sides.
 * Storage opens the shared Database on a data folder and stores games through its helpers, while a
 * second connection, file, reads raw rows, writes as another program would, holds locks or makes
 * inserts fail. What Database returns is then compared with fixed values or with counts made by
 * plain SQL over the same rows. Database must be closed before a test replaces the file beneath
 * it, and open() has to run again before the game's side is used. WriteDuring goes further and
 * lets the second connection commit in the middle of the game's own statements.
 */
#include <filesystem>
#include <functional>

#include <fmt/ranges.h>
#include <sqlite3.h>
#include <sys/stat.h>

#include "Database/Database.h"
#include "Support/DatabaseFile.h"
#include "Support/EngineTest.h"
#include "Support/WatchedConnections.h"

namespace testing_support {
namespace {

using namespace vantor;
using testing::ElementsAre;
using testing::IsEmpty;
using testing::SizeIs;

class Storage : public EngineTest {
protected:
    // Runs after the members below are initialised, so database is already bound when open() uses
    // it.
    Storage() { open(); }
    // The fixture only holds a reference to the database, so it has to close it itself. This body
    // runs before the base class is destroyed.
    ~Storage() override { database.close(); }

    // Closes first, so calling it in the middle of a test acts as a restart: whatever is read
    // afterwards has to come from the file.
    void open() {
        database.close();
        database.initDB();
        database.createTables();
    }

    // Goes in as unstored, so the table hands out the id. On a new file the first player gets id
    // 1, which the tests use as a literal.
    bool addPlayer(const std::string& name, const std::string& slogan = "") {
        const auto player = PlayerModel::create(name, "today", "it's.png", slogan);
        player->setId(PlayerModel::kUnstored);
        return database.insertPlayer(*player);
    }

    /// The players come in the order of their ranks; only the first has flown all laps.
    bool addRace(float seconds, const std::vector<int>& playerIds, int id = 0) {
        // The results of the inserts are not looked at here; a refused insert shows up as false
        // from transaction(), with the whole game rolled back. An id of 0 stores a new race, while
        // the id of a stored race replaces that race and its results.
        return database.transaction([&] {
            RecordModel race;
            race.id = id;
            race.game_used_time = seconds;
            race.num_players = static_cast<int>(playerIds.size());
            database.insertRecord(race);

            RaceRecordPlayerModel result;
            // Read once, before the loop: the inserts of the results would move the last row id
            // away from the race.
            result.racing_id = database.selectLastInsertRowId();
            for (const int playerId : playerIds) {
                result.player_id = playerId;
                // The rank doubles as the drone number. For {2, 1, 3}, player 2 gets rank 1 and
                // drone 1, player 1 rank 2 and player 3 rank 3, and only player 2 finishes the
                // third lap.
                result.drone_id = ++result.rank;
                result.finish_lap1 = result.finish_lap2 = true;
                result.finish_lap3 = result.rank == 1;
                database.insertRaceRecordPlayer(result);
            }
        });
    }

    // Stores one contestant whatever numPlayers says, as the number is only a column of the
    // battle. Unlike addRace it opens no transaction and reports nothing, so a failure shows only
    // in what is read later.
    void addBattle(float seconds, bool isWon, int numPlayers, int playerId) {
        BattleRecordModel battle;
        battle.game_used_time = seconds;
        battle.game_win = isWon ? 1 : 0;
        battle.num_players = numPlayers;
        // Different values at both ends (120 at index 0, 9 at index 10, 5 at index 11) reveal a
        // mapping that is reversed or shifted by one.
        battle.time_live_point = {120, 0, 0, 0, 0, 0, 0, 0, 0, 0, 9, 5};
        database.insertBattleRecord(battle);

        BattleRecordPlayerModel contestant;
        contestant.battle_id = database.selectLastInsertRowId();
        contestant.player_id = playerId;
        database.insertBattleRecordPlayer(contestant);
    }

    Database& database = Database::getIntance();
    // Keeps its connection from one run() to the next: several tests begin a transaction in one
    // call and end it in another.
    DatabaseFile file{data.path()};
};

TEST_F(Storage, TheFileHasSixTablesWithTheirColumnsInOrderAndTheGameNumbersIndexed) {
    // SQLite reserves names starting with sqlite for itself, such as the automatic indexes behind
    // primary keys, so the filter leaves only the indexes created by name.
    EXPECT_THAT(file.run("SELECT name, tbl_name FROM sqlite_master WHERE type = 'index' AND name NOT LIKE 'sqlite%'"),
                ElementsAre("record_game_round|record", "battle_record_game_round|battle_record"));
    // The time_live_point columns run from 11 down to 0, against the order of the model's array,
    // so filling them by position would reverse the values.
    EXPECT_THAT(
        file.run(R"(SELECT name, (SELECT group_concat(name, ' ') FROM pragma_table_info(sqlite_master.name))
                    FROM sqlite_master WHERE type = 'table' AND name NOT LIKE 'sqlite%')"),
        ElementsAre("player|id name create_at head_image slogan is_delete",
                    "achievement_player_relation|achievement_id player_id current_quantity finish_time",
                    "record|id game_round play_date_time game_used_time num_players",
                    "race_record_player_relation|racing_id player_id rank lap1_time lap2_time lap3_time average_time "
                    "total_time finish_lap1 finish_lap2 finish_lap3 drone_id",
                    "battle_record|id game_round play_date_time game_used_time remain_live_point time_live_point_11 "
                    "time_live_point_10 time_live_point_9 time_live_point_8 time_live_point_7 time_live_point_6 "
                    "time_live_point_5 time_live_point_4 time_live_point_3 time_live_point_2 time_live_point_1 "
                    "time_live_point_0 num_players game_win",
                    "battle_record_player_relation|battle_id player_id"));
}

TEST_F(Storage, AnyNameComesBackAfterARestartAndApostrophesKeepTheirStoredForm) {
    // Covers apostrophes, printf conversions, text that would end a quoted string and start a
    // statement of its own, and characters of three and four bytes in UTF-8.
    const std::vector<std::string> names{"O'Neil''", "%s%n", "\"); DROP TABLE player;--", "飛行員🚁"};
    for (const auto& name : names) addPlayer(name, name);
    open();

    const auto players = database.selectAllPlayer();
    ASSERT_THAT(players, SizeIs(names.size()));
    for (std::size_t index = 0; index < names.size(); ++index) {
        EXPECT_EQ(players[index]->name, names[index]);
        EXPECT_EQ(players[index]->slogan, names[index]);
    }
    // Each apostrophe in the name is stored as the word single_quote, three of them here, and
    // turned back on reading. The head image keeps its apostrophe as it is, so the two columns
    // must not be treated alike.
    EXPECT_THAT(file.run("SELECT name, head_image FROM player WHERE id = 1"),
                ElementsAre("Osingle_quoteNeilsingle_quotesingle_quote|it's.png"));
}

TEST_F(Storage, ANullTextReadsAsEmpty) {
    // Names no column but the id, which leaves the texts unset. The joined string below is empty
    // only if all four of them read as empty.
    file.run("INSERT INTO player (id) VALUES (7)");
    const auto player = database.selectPlayerById(7);
    EXPECT_EQ(player->name + player->create_at + player->head_image + player->slogan, "");
}

TEST_F(Storage, ADeletedProfileLeavesTheListButKeepsItsNameInOldRacesAndReturnsWhenStoredAgain) {
    addPlayer("Ada");
    addRace(60, {-998, 1, 55});
    EXPECT_TRUE(database.deletePlayerById(1));
    EXPECT_THAT(database.selectAllPlayer(), IsEmpty());

    std::vector<std::string> ranking;
    for (const auto& row : database.selectRaceRecordPlayersByRacingId(1)) {
        ranking.push_back(fmt::format("{} {}", row->player->name, row->player->getId()));
    }
    EXPECT_THAT(ranking, ElementsAre("ID1 -998", "Ada 1", "ID3 -996"));

    // A deleted player can still be read by id. Storing that model again clears the mark on the
    // same row instead of adding a second one.
    database.insertPlayer(*database.selectPlayerById(1));
    EXPECT_THAT(file.run("SELECT id, is_delete FROM player"), ElementsAre("1|0"));
}

TEST_F(Storage, GamesAreListedNewestFirstAndASecondStoreReplacesTheFirst) {
    addRace(10, {1, 2});
    addRace(20, {2});
    addRace(30, {1});
    // Stores race 1 again with 15 seconds and the places swapped. Player 1 is then in races 3 and
    // 1, so the list reads 30, 15: the order follows the ids, and a replaced race keeps its old
    // position.
    addRace(15, {2, 1}, /*id=*/1);
    const auto races = database.selectAllRaceRecordByPlayer(1);
    ASSERT_THAT(races, SizeIs(2));
    EXPECT_EQ(races[0]->game_used_time, 30);
    EXPECT_EQ(races[1]->game_used_time, 15);
    // The old results were 1, 2. Had they been left in place or mixed with the new ones, this
    // would not read 2, 1.
    EXPECT_THAT(file.run("SELECT player_id FROM race_record_player_relation WHERE racing_id = 1 ORDER BY rank"),
                ElementsAre("2", "1"));

    addBattle(100, false, 1, 1);
    addBattle(120, true, 3, 1);
    const auto battle = database.selectAllBattleRecordByPlayerId(1).at(0);
    EXPECT_THAT((std::array{battle->id, battle->time_live_point[11], battle->num_players, battle->game_win}),
                ElementsAre(2, 5, 3, 1));
    // DISTINCT folds both battles into one row, so this also shows that they were written alike.
    EXPECT_THAT(
        file.run("SELECT DISTINCT time_live_point_11, time_live_point_10, time_live_point_0 FROM battle_record"),
        ElementsAre("5|9|120"));
}

TEST_F(Storage, TheCountersCountOnlyThePlayersOwnGames) {
    addRace(59.9f, {1, 2});
    addRace(60, {2, 1, 3});
    addRace(600, {2});
    addBattle(300, true, 2, 1);
    addBattle(179, false, 4, 1);
    addBattle(10, true, 2, 2);

    // 59.9 + 60 = 119.9 seconds, which is one full minute: the times are added first and rounded
    // down once.
    EXPECT_EQ(database.selectAchievementRaceNumMin(1), 1);
    EXPECT_EQ(database.selectAchievementRaceChampion(1), 1);
    EXPECT_EQ(database.selectAchievementRaceFinishAllLap(2), 2);
    // 300 + 179 = 479 seconds, or 7 full minutes. Player 2's battle of 10 seconds would lift this
    // to 8.
    EXPECT_EQ(database.selectAchievementBattleNumMin(1), 7);
    EXPECT_EQ(database.selectAchievementBattleFinishWithinNumMin(1, 6), 2);
    // The limit itself is excluded: 300 seconds is not within 5 minutes, though it is within 6, so
    // only the battle of 179 seconds counts.
    EXPECT_EQ(database.selectAchievementBattleFinishWithinNumMin(1, 5), 1);
    EXPECT_EQ(database.selectAchievementBattleGameWin(1), 1);
    // Adds races and battles with two players: the first race and the first battle. The result is
    // 2, not 3, because the race of 600 seconds belongs to player 2 alone.
    EXPECT_EQ(database.selectAchievementNumRoundsPlayersGame(1, 2), 2);
    EXPECT_EQ(database.selectAchievementRaceNumMin(9), 0);
}

TEST_F(Storage, MinutesCountEachStoredTimeAsItsNearestHundredthAndAnyStoredNumberSafely) {
    // Widens the float before printing it, so the SQL carries the digits of the value a float
    // really holds, not the rounded literal from the source.
    const auto seconds = [](float time) { return fmt::format("{}", static_cast<double>(time)); };
    struct Case {
        std::vector<std::string> times;  ///< as stored, in SQL
        int minutes;
        int withinThree;  ///< of the battles, fewer than three minutes
    };
    // The minutes are the sum of whole hundredths divided by 6000. 55.55 and 64.45 give 5555 +
    // 6445 = 12000, so 2 minutes, where the plain float sum stays just below. The expected 1,200
    // fits a cap of 600 minutes a game with the negative time counted as none, and 601 fits one
    // capped game plus the 90 read from the start of '90 s', 601.5 rounded down.
    const Case cases[]{
        {{seconds(55.55f), seconds(64.45f)}, 2, 2},  // 119.9999962 as floats add up
        {{seconds(119.99f)}, 1, 1},
        {{seconds(119.995f)}, 2, 1},
        {{seconds(179.99998f)}, 3, 0},  // an earlier version's sum of 18,000 ticks, shown as 3:00
        {{seconds(179.99f)}, 2, 1},
        {{"180"}, 3, 0},
        {{seconds(179.994f)}, 2, 1},
        {{"-100", "90"}, 1, 2},  // no game takes less than no time
        {{"1e300", "1e300", "-1e300"}, 1'200, 1},
        {{"'9e999'", "'90 s'", "'a minute'", "NULL"}, 601, 0},  // a time that is no number is not judged
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(fmt::format("{}", fmt::join(c.times, ", ")));
        // Cleared and refilled through the second connection, so the game's connection has to
        // notice rows it did not write itself.
        file.run(
            "DELETE FROM record; DELETE FROM race_record_player_relation; DELETE FROM battle_record; "
            "DELETE FROM battle_record_player_relation");
        int id = 0;
        for (const std::string& time : c.times) {
            // Stores one time as both a race and a battle of player 1. The id is raised once per
            // round and {0} repeats it in all four statements.
            file.run(
                fmt::format("INSERT INTO record (id, game_used_time) VALUES ({0}, {1});"
                            "INSERT INTO race_record_player_relation (racing_id, player_id) VALUES ({0}, 1);"
                            "INSERT INTO battle_record (id, game_used_time) VALUES ({0}, {1});"
                            "INSERT INTO battle_record_player_relation VALUES ({0}, 1)",
                            ++id, time));
        }
        EXPECT_EQ(database.selectAchievementRaceNumMin(1), c.minutes);
        EXPECT_EQ(database.selectAchievementBattleNumMin(1), c.minutes);
        EXPECT_EQ(database.selectAchievementBattleFinishWithinNumMin(1, 3), c.withinThree);
    }
}

TEST_F(Storage, TheCountsStayThoseOfTheStoredRowsHoweverTheyWereWritten) {
    // Works out every counter anew from the stored rows with plain SQL, for three players and
    // several limits, so a running count that has drifted from the file fails here with the moment
    // named in the trace.
    const auto expectCountsOfTheFile = [&](const std::string& moment) {
        const auto count = [&](const std::string& sql, int player) {
            // The text is filled in two steps. Formats further down insert the shared FROM clauses
            // as arguments, which leaves their {player} untouched until this call replaces it;
            // fmt::runtime is needed because the text is no constant.
            return static_cast<int>(file.number(fmt::format(fmt::runtime(sql), fmt::arg("player", player))));
        };
        const std::string races =
            "FROM record JOIN race_record_player_relation ON id = racing_id WHERE player_id = {player}";
        // Places and laps come from the results alone, without a join, so a result whose race is
        // not stored still counts for them. Minutes and numbers of players need the joined game.
        const std::string results = "FROM race_record_player_relation WHERE player_id = {player}";
        const std::string battles =
            "FROM battle_record JOIN battle_record_player_relation ON id = battle_id WHERE player_id = {player}";
        for (const int player : {1, 2, 3}) {
            SCOPED_TRACE(fmt::format("player {} {}", player, moment));
            EXPECT_EQ(database.selectAchievementRaceNumMin(player),
                      count("SELECT CAST(total(round(game_used_time * 100)) AS INTEGER) / 6000 " + races, player));
            EXPECT_EQ(database.selectAchievementRaceChampion(player),
                      count("SELECT count(*) " + results + " AND rank = 1", player));
            EXPECT_EQ(
                database.selectAchievementRaceFinishAllLap(player),
                count("SELECT count(*) " + results + " AND finish_lap1 = 1 AND finish_lap2 = 1 AND finish_lap3 = 1",
                      player));
            EXPECT_EQ(database.selectAchievementBattleNumMin(player),
                      count("SELECT CAST(total(round(game_used_time * 100)) AS INTEGER) / 6000 " + battles, player));
            EXPECT_EQ(database.selectAchievementBattleGameWin(player),
                      count("SELECT count(*) " + battles + " AND game_win = 1", player));
            for (const int minutes : {1, 3, 4, 5, 6}) {
                EXPECT_EQ(database.selectAchievementBattleFinishWithinNumMin(player, minutes),
                          count(fmt::format("SELECT count(*) {} AND round(game_used_time * 100) < {}", battles,
                                            minutes * 6000),
                                player))
                    << minutes << " minutes";
            }
            for (const int players : {1, 2, 3}) {
                EXPECT_EQ(database.selectAchievementNumRoundsPlayersGame(player, players),
                          count(fmt::format("SELECT (SELECT count(*) {0} AND num_players = {1}) + "
                                            "(SELECT count(*) {2} AND num_players = {1})",
                                            races, players, battles),
                                player))
                    << players << " players";
            }
        }
    };

    addRace(59.9f, {1, 2});
    addRace(0.01f, {2, 1, 3});
    addBattle(300, true, 2, 1);
    // Rounds to 36000 hundredths, exactly 6 minutes, so it must not count as finished within 6.
    // The 300 seconds above sit on the limit of 5 in the same way.
    addBattle(359.99997f, false, 1, 2);
    addBattle(179.5f, true, 3, 3);
    expectCountsOfTheFile("as stored");

    // A read-back stores a race again over the same rows, with another winner and another clock.
    addRace(125.5f, {1, 2}, /*id=*/1);
    addRace(60, {3, 2, 1}, /*id=*/2);
    expectCountsOfTheFile("after a read-back");

    // The first race fails at its third result, after the race and two results were written. The
    // second fails at its first result, while race 1 is being replaced, so the earlier race 1 has
    // to come back. The counts must follow both rollbacks.
    file.refuseInserts("race_record_player_relation", "NEW.player_id = 3");
    EXPECT_FALSE(addRace(300, {1, 2, 3}));
    EXPECT_FALSE(addRace(300, {3, 1}, /*id=*/1));
    file.acceptInserts("race_record_player_relation");
    expectCountsOfTheFile("after games that could not be stored");

    // Battle 77 and race -1 do not exist: the battle row must add nothing, while the result still
    // gives player 2 a first place. The last statement changes a stored race in place, so counting
    // only new rows would miss it.
    file.run(
        "INSERT INTO battle_record (id, game_used_time, num_players, game_win) VALUES (50, 60, 1, 1);"
        "INSERT INTO battle_record_player_relation VALUES (50, 1), (50, 3), (77, 2);"
        "INSERT INTO race_record_player_relation (racing_id, player_id, rank) VALUES (-1, 2, 1);"
        "UPDATE record SET num_players = 2, game_used_time = 600 WHERE id = 2");
    expectCountsOfTheFile("after another program's writes");

    // The counts are checked only after a restart and one more race, so they have to be rebuilt
    // from the file and then kept up from there.
    addBattle(120, true, 3, 2);
    open();
    addRace(240, {2, 3});
    expectCountsOfTheFile("after a restart");
}

TEST_F(Storage, AGameThatFailsAnywhereLeavesNothingAndTouchesNoEarlierGame) {
    addRace(10, {1, 2});
    const std::string everything = "SELECT * FROM record; SELECT * FROM race_record_player_relation";
    const auto before = file.run(everything);

    // The condition 1 refuses the race itself. The other one lets the race and the winner in and
    // fails at the second place, so rows already written have to be taken back.
    for (const auto& [table, condition] : {std::pair("record", "1"), {"race_record_player_relation", "NEW.rank = 2"}}) {
        file.refuseInserts(table, condition);
        EXPECT_FALSE(addRace(20, {2, 1, 3}));
        EXPECT_EQ(file.run(everything), before) << table;
        file.acceptInserts(table);
    }
    EXPECT_EQ(log.count("Insert Error"), 2);
    // The same race goes in once inserts are accepted, so a failed transaction does not stay open
    // and block the next.
    EXPECT_TRUE(addRace(20, {2, 1, 3}));
}

TEST_F(Storage, ACountThatCannotBeReadNeverOverwritesProgress) {
    database.insertAchievement({10, 1, 9, "earlier"});
    // Without the table the count has no true value. The failed read has to fail the whole
    // transaction, or the insert would replace the 9 with a number that was never counted.
    file.run("DROP TABLE race_record_player_relation");
    EXPECT_FALSE(database.transaction([&] {
        database.insertAchievement({10, 1, database.selectAchievementRaceChampion(1), "now"});
    }));
    EXPECT_EQ(database.selectAchievementByPlayerId(1).at(0)->current_quantity, 9);
}

TEST_F(Storage, AWriterHoldsUpWritesUntilItIsDoneAndAReaderNever) {
    addPlayer("Ada");
    // Takes the write lock and keeps it until COMMIT, so both writes of the game are refused
    // meanwhile.
    file.run("BEGIN EXCLUSIVE");
    EXPECT_FALSE(addRace(10, {1}));
    EXPECT_FALSE(database.deletePlayerById(1));
    file.run("COMMIT");
    EXPECT_EQ(log.count("delete Error"), 1);

    // BEGIN alone takes no snapshot; the SELECT does. The writes below succeed beside it, yet this
    // connection sees neither the race nor the deletion until it commits.
    file.run("BEGIN; SELECT * FROM player");
    EXPECT_TRUE(addRace(10, {1}));
    EXPECT_TRUE(database.deletePlayerById(1));
    EXPECT_THAT(file.run("SELECT count(*) FROM record; SELECT is_delete FROM player"), ElementsAre("0", "0"));
    file.run("COMMIT");
    EXPECT_THAT(file.run("SELECT count(*) FROM record; SELECT is_delete FROM player"), ElementsAre("1", "1"));
}

TEST_F(Storage, AFileOnTheRollbackJournalTakesTheLogAtTheFirstWriteThatNoOtherProgramReadsThrough) {
    addRace(10, {1});
    // The journal mode can only leave the log when no other connection has the file open.
    database.close();
    file.run("PRAGMA journal_mode = DELETE");  // as an earlier version of the game left it
    // The read lock is held while the game opens the file, which keeps it from switching to the
    // log. The file still counts as storable, but the next write fails, as a reader blocks commits
    // under a rollback journal.
    file.run("BEGIN; SELECT count(*) FROM record");
    open();
    EXPECT_TRUE(database.isStorable());
    EXPECT_FALSE(addRace(20, {1}));
    file.run("COMMIT");

    // With the reader gone, this write also brings the switch. The new reader below proves it,
    // because three more writes succeed beside it, which only the log allows. The races of 10, 30
    // and 40 seconds make the final 3.
    EXPECT_TRUE(addRace(30, {1}));
    file.run("BEGIN; SELECT count(*) FROM record");
    EXPECT_TRUE(addRace(40, {1}));
    EXPECT_TRUE(addPlayer("Ada"));
    EXPECT_TRUE(database.deletePlayerById(1));
    file.run("COMMIT");
    EXPECT_THAT(file.run("PRAGMA journal_mode; SELECT count(*) FROM record"), ElementsAre("wal", "3"));
    EXPECT_EQ(log.count("Keeping the rollback journal"), 1);
}

TEST_F(Storage, ALinkedFileIsWrittenThroughAndSQLitesOwnFilesLieWhereItLeads) {
    database.close();
    std::filesystem::remove(data / "vantor.db");
    const TemporaryFolder elsewhere;
    // The target does not exist yet, so opening the link has to create the database where it
    // leads.
    std::filesystem::create_symlink(elsewhere / "vantor.db", data / "vantor.db");
    open();
    EXPECT_TRUE(addRace(10, {1}));
    // Checked while the database is open, as SQLite normally removes the log when the last
    // connection closes.
    EXPECT_TRUE(std::filesystem::exists(elsewhere / "vantor.db-wal"));
    database.close();
    EXPECT_TRUE(std::filesystem::is_symlink(data / "vantor.db"));
    EXPECT_THAT(DatabaseFile(elsewhere.path()).run("SELECT game_used_time FROM record"), ElementsAre("10.0"));
    for (const char* companion : {"-journal", "-wal", "-shm"}) {
        EXPECT_FALSE(std::filesystem::exists(data.path() + "/vantor.db" + companion)) << companion;
    }
}

TEST_F(Storage, ADamagedOrReadOnlyFileIsLoggedAndLeftAsItIs) {
    addPlayer("Ada");
    database.close();
    // Read after closing, so that the player is in the file itself and not in a log beside it:
    // these bytes alone must later yield one player.
    std::string readOnly = readFile(data / "vantor.db");
    // A write version above 2 makes SQLite treat the file as read-only, which permissions would not do for root.
    readOnly.at(18) = 3;

    for (const auto& [contents, players] : {std::pair(std::string(5000, 'x'), 0), {readOnly, 1}}) {
        database.close();
        data.write("vantor.db", contents);
        open();
        EXPECT_FALSE(database.isStorable());
        EXPECT_FALSE(addPlayer("Bob"));
        EXPECT_FALSE(addRace(10, {1}));
        EXPECT_THAT(database.selectAllPlayer(), SizeIs(players));
        database.close();
        // Compared byte for byte after closing, so neither the attempt to create tables nor the
        // refused writes may have touched the file.
        EXPECT_EQ(readFile(data / "vantor.db"), contents);
    }
    // Error 26 is SQLite's code for a file that is no database, logged once for each of the six
    // tables and for the first contents only. The 4 insert errors are the player and the race,
    // refused for both contents.
    EXPECT_EQ(log.count("创建表失败，错误码:26 ，错误原因:file is not a database"), 6);
    EXPECT_EQ(log.count("Insert Error"), 4);
}

TEST_F(Storage, AFileThatCannotBeOpenedIsLoggedAndEveryStatementFails) {
    // SQLite would read a pipe, and wait for it, at its first statement.
    const TemporaryFolder elsewhere;
    const std::vector<std::pair<const char*, std::function<void()>>> cases{
        {"a folder", [&] { std::filesystem::create_directory(data / "vantor.db"); }},
        {"a pipe", [&] { ASSERT_EQ(mkfifo((data / "vantor.db").c_str(), S_IRWXU), 0); }},
        {"a pipe as its journal", [&] { ASSERT_EQ(mkfifo((data / "vantor.db-journal").c_str(), S_IRWXU), 0); }},
        {"a folder as its log", [&] { std::filesystem::create_directory(data / "vantor.db-wal"); }},
        {"a link to itself", [&] { std::filesystem::create_symlink("vantor.db", data / "vantor.db"); }},
        // SQLite keeps its own files beside the file that the link leads to.
        {"a link to a file with a pipe as its journal",
         [&] {
             // Makes a proper database at the target, so the pipe beside it is the only reason to
             // refuse.
             DatabaseFile(elsewhere.path()).run("CREATE TABLE earlier (id)");
             std::filesystem::create_symlink(elsewhere / "vantor.db", data / "vantor.db");
             ASSERT_EQ(mkfifo((elsewhere / "vantor.db-journal").c_str(), S_IRWXU), 0);
         }},
    };
    for (const auto& [name, make] : cases) {
        SCOPED_TRACE(name);
        database.close();
        // The empty suffix stands for the database itself. remove_all is needed because some cases
        // leave a folder there, and it removes a link without following it.
        for (const char* companion : {"", "-journal", "-wal", "-shm"}) {
            std::filesystem::remove_all(data.path() + "/vantor.db" + companion);
        }
        // A failed ASSERT in one of these functions leaves only that function; the loop goes on
        // with the checks.
        make();
        open();
        EXPECT_FALSE(database.isStorable());
        EXPECT_FALSE(addRace(10, {1}));
        EXPECT_THAT(database.selectAllPlayer(), IsEmpty());
    }
    // Error 14 is SQLite's code for a file it cannot open, logged once for each of the six cases.
    // Only the link to itself adds the message about links.
    EXPECT_EQ(log.count("打開數據庫失敗，錯誤碼:14"), 6);
    EXPECT_EQ(log.count("its links cannot be followed"), 1);
}

TEST_F(Storage, TablesWithTheirColumnsInAnotherOrderAreWrittenAndReadTheSame) {
    database.close();
    std::filesystem::remove(data / "vantor.db");
    // The columns stand nearly in reverse, so an insert or a read that goes by position would put
    // values into the wrong fields. Names are the only thing the code can rely on here.
    DatabaseFile(data.path()).run(R"(
        CREATE TABLE player (slogan, is_delete INTEGER DEFAULT 0, head_image, id INTEGER PRIMARY KEY, create_at, name);
        CREATE TABLE achievement_player_relation (finish_time, current_quantity, player_id, achievement_id,
                                                  PRIMARY KEY (achievement_id, player_id));
        CREATE TABLE record (num_players, game_used_time, play_date_time, game_round, id INTEGER PRIMARY KEY);
        CREATE TABLE race_record_player_relation (drone_id, finish_lap3, finish_lap2, finish_lap1, total_time,
                                                  average_time, lap3_time, lap2_time, lap1_time, rank, player_id,
                                                  racing_id, PRIMARY KEY (racing_id, player_id));
        CREATE TABLE battle_record (game_win, num_players, time_live_point_0, time_live_point_1, time_live_point_2,
                                    time_live_point_3, time_live_point_4, time_live_point_5, time_live_point_6,
                                    time_live_point_7, time_live_point_8, time_live_point_9, time_live_point_10,
                                    time_live_point_11, remain_live_point, game_used_time, play_date_time, game_round,
                                    id INTEGER PRIMARY KEY);
        CREATE TABLE battle_record_player_relation (player_id, battle_id, PRIMARY KEY (battle_id, player_id)))");
    open();

    ASSERT_TRUE(addPlayer("Ada", "Fast"));
    const auto players = database.selectAllPlayer();
    ASSERT_THAT(players, SizeIs(1));
    EXPECT_EQ(fmt::format("{} {} {} {} {}", players[0]->id, players[0]->name, players[0]->create_at,
                          players[0]->head_image, players[0]->slogan),
              "1 Ada today it's.png Fast");
    EXPECT_EQ(database.selectPlayerById(1)->name, "Ada");

    RecordModel race;
    race.game_round = 7;
    race.play_date_time = "then";
    race.game_used_time = 61.5f;
    race.num_players = 1;
    ASSERT_TRUE(database.insertRecord(race));
    RaceRecordPlayerModel result;
    result.racing_id = 1;
    result.player_id = 1;
    result.rank = 2;
    result.lap1_time = 1.5f;
    result.lap2_time = 2.5f;
    result.lap3_time = 3.5f;
    // Deliberately not the mean of the laps, which is 7.5 / 3 = 2.5. Reading back 2 shows that the
    // value is stored as given.
    result.average_time = 2;
    result.total_time = 7.5f;
    // The third lap stays unfinished, which is why the count of races with all laps finished is 0
    // at the end.
    result.finish_lap1 = result.finish_lap2 = true;
    result.drone_id = 4;
    ASSERT_TRUE(database.insertRaceRecordPlayer(result));

    const auto races = database.selectAllRaceRecordByPlayer(1);
    ASSERT_THAT(races, SizeIs(1));
    EXPECT_EQ(fmt::format("{} {} {} {} {}", races[0]->id, races[0]->game_round, races[0]->play_date_time,
                          races[0]->game_used_time, races[0]->num_players),
              "1 7 then 61.5 1");
    const auto results = database.selectRaceRecordPlayersByRacingId(1);
    ASSERT_THAT(results, SizeIs(1));
    const auto& read = *results[0];
    EXPECT_EQ(fmt::format("{} {} {} {} {} {} {} {} {} {} {} {} {}", read.racing_id, read.player_id, read.rank,
                          read.lap1_time, read.lap2_time, read.lap3_time, read.average_time, read.total_time,
                          read.finish_lap1, read.finish_lap2, read.finish_lap3, read.drone_id, read.player->name),
              "1 1 2 1.5 2.5 3.5 2 7.5 true true false 4 Ada");

    addBattle(300, true, 2, 1);
    const auto battles = database.selectAllBattleRecordByPlayerId(1);
    ASSERT_THAT(battles, SizeIs(1));
    EXPECT_EQ(fmt::format("{} {} {} {} {}", battles[0]->id, battles[0]->game_used_time, battles[0]->num_players,
                          battles[0]->game_win, fmt::join(battles[0]->time_live_point, " ")),
              "1 300 2 1 120 0 0 0 0 0 0 0 0 0 9 5");
    EXPECT_THAT(DatabaseFile(data.path()).run("SELECT time_live_point_11, time_live_point_0 FROM battle_record"),
                ElementsAre("5|120"));

    database.insertAchievement({10, 1, 3, "now"});
    const auto progress = database.selectAchievementByPlayerId(1);
    ASSERT_THAT(progress, SizeIs(1));
    EXPECT_EQ(fmt::format("{} {} {} {}", progress[0]->achievement_id, progress[0]->player_id,
                          progress[0]->current_quantity, progress[0]->finish_time),
              "10 1 3 now");
    EXPECT_EQ(database.selectAchievementRaceFinishAllLap(1), 0);
    EXPECT_EQ(database.selectAchievementBattleGameWin(1), 1);
}

/// Has the second connection write once, as soon as the game's connection starts a statement that begins so.
class WriteDuring {
public:
    // Has to exist before the game opens its connection, because the trace is set through
    // watched_. Only one can be active at a time, as the callback finds it through a static
    // pointer.
    WriteDuring(std::string statementStart, std::function<void()> write)
        : statementStart_(std::move(statementStart)), write_(std::move(write)) {
        current_ = this;
    }
    // The game's connection stays open after this object is gone and may still call started(),
    // which then finds no object and does nothing.
    ~WriteDuring() { current_ = nullptr; }
    WriteDuring(const WriteDuring&) = delete;
    WriteDuring& operator=(const WriteDuring&) = delete;

private:
    static int started(unsigned /*event*/, void* /*context*/, void* statement, void* /*text*/) {
        const char* sql = sqlite3_sql(static_cast<sqlite3_stmt*>(statement));
        if (current_ && current_->write_ && std::string_view(sql).starts_with(current_->statementStart_)) {
            // Empties write_ before calling it, so the write happens once, even if the statements
            // it runs lead back into this callback.
            std::exchange(current_->write_, nullptr)();
        }
        return 0;
    }

    static inline WriteDuring* current_ = nullptr;
    std::string statementStart_;
    std::function<void()> write_;
    const WatchedConnections watched_{
        [](sqlite3* connection) { sqlite3_trace_v2(connection, SQLITE_TRACE_STMT, &started, nullptr); }};
};

TEST_F(Storage, AnotherProgramsCommitWhileTheGamesAreCountedIsCountedToo) {
    addRace(60, {1, 2});
    {
        // Between counting the races and counting the places.
        const WriteDuring write("INSERT INTO temp.race_places", [&] {
            file.run(
                "INSERT INTO record VALUES (9, 9, '', 120, 2); INSERT INTO race_record_player_relation "
                "(racing_id, player_id, rank, finish_lap1, finish_lap2, finish_lap3) VALUES (9, 1, 1, 1, 1, 1)");
        });
        open();
    }
    // 60 + 120 = 180 seconds make 3 minutes, and player 1 now has two races with two players and
    // two first places. Had the commit been missed, the minutes would be 1.
    EXPECT_EQ(database.selectAchievementRaceNumMin(1), 3);
    EXPECT_EQ(database.selectAchievementNumRoundsPlayersGame(1, 2), 2);
    EXPECT_EQ(database.selectAchievementRaceChampion(1), 2);
}

}  // namespace
}  // namespace testing_support
