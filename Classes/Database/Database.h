#pragma once

#include <functional>
#include <optional>
#include <vector>

#include "Database/RecordModels.h"
#include "Database/Statement.h"

namespace vantor {

/// The one connection to "vantor.db". Whatever fails is logged: a write then answers false and has changed nothing,
/// and a read answers what it has read so far. The file is never replaced or emptied.
class Database {
public:
    static Database& getIntance();

    void initDB();
    void close();
    /// Whether games can be kept: the file opened as a database, its tables are there and it can be written.
    bool isStorable() const { return canStore; }
    /// Whether the records could be read, even where they cannot be written.
    bool isReadable() const { return canRead; }
    /// Whether the disk was too full at the start to open the records for writing. They are then only read, and nothing
    /// is stored in that run, even once there is room.
    bool isDiskFull() const { return isOnFullDisk; }

    /// Each of the six that is missing, and the indexes of game numbers. One that fails does not stop the others. Then
    /// counts the games stored.
    void createTables();
    void createPlayerTable();
    void createAchievementPlayerRelationTable();
    void createRecordTable();
    void createRaceRecordPlayerRelationTable();
    void createBattleRecordTable();
    void createBattleRecordPlayerRelationTable();
    /// Where the records can be stored; a file without them is read the same, only more slowly.
    void createGameRoundIndexes();

    /// Stores all that `writes` does, or none of it, and answers which. After the first statement that fails, be it a
    /// read, no later one runs; so `writes` need not check each step.
    [[nodiscard]] bool transaction(const std::function<void()>& writes);
    /// Only meaningful right after an insert that worked; -1 when it cannot be read.
    int selectLastInsertRowId();

    // Players. A deleted profile is only marked, so that its games still show its name.

    /// An unstored player gets a new row; any other replaces the row of its id, and is no longer deleted.
    bool insertPlayer(const PlayerModel& player);
    bool deletePlayerById(int id);
    /// Those not deleted, oldest first.
    std::vector<Ref<PlayerModel>> selectAllPlayer();
    /// Also a deleted one; null when there is none.
    Ref<PlayerModel> selectPlayerById(int id);

    // Games. Lists of games come newest first.

    /// A race that has an id replaces the row of that id.
    bool insertRecord(const RecordModel& race);
    bool insertRaceRecordPlayer(const RaceRecordPlayerModel& result);
    bool insertBattleRecord(const BattleRecordModel& battle);
    bool insertBattleRecordPlayer(const BattleRecordPlayerModel& contestant);
    std::vector<Ref<RecordModel>> selectAllRaceRecordByPlayer(int playerId);
    std::vector<Ref<BattleRecordModel>> selectAllBattleRecordByPlayerId(int playerId);
    /// By rank, each with its player: a guest where there is no profile.
    std::vector<Ref<RaceRecordPlayerModel>> selectRaceRecordPlayersByRacingId(int racingId);

    // Achievements: the stored progress, and the counts that it comes from.

    /// Replaces the player's earlier progress on that achievement.
    bool insertAchievement(const AchievementPlayerModel& progress);
    /// Stores one count as the progress on each grade of an achievement, up to that grade's target.
    void insertAchievementGrades(std::initializer_list<Ref<AchievementModel>> grades, int playerId, int count,
                                 const std::string& date);
    std::vector<Ref<AchievementPlayerModel>> selectAchievementByPlayerId(int playerId);

    int selectAchievementRaceNumMin(int playerId);
    int selectAchievementRaceChampion(int playerId);
    int selectAchievementRaceFinishAllLap(int playerId);
    int selectAchievementBattleNumMin(int playerId);
    int selectAchievementBattleFinishWithinNumMin(int playerId, int minutes);
    int selectAchievementBattleGameWin(int playerId);
    /// Races and battles together.
    int selectAchievementNumRoundsPlayersGame(int playerId, int numPlayers);

    /// The highest number of a race or a battle on file; 0 when there is none. Numbers that are no whole numbers, and
    /// those too large for another number to follow, are left out and logged once.
    int selectLastGameRound();
    /// The lowest number above this one that no race or battle on file has, or else the lowest above 0; 1 when the
    /// records cannot be read, and then a store's transaction fails. It takes as long as the numbers taken just above.
    int selectFreeGameRoundAfter(int number);
    /// Whether a race or a battle on file has this number; true where that cannot be read.
    bool isGameRoundTaken(int number);

private:
    enum class Transaction { None, Open, Failed };
    /// Unchanging: to be read only, as though nothing else changed it.
    enum class Opening { Writable, ReadOnly, Unchanging };

    Database() = default;

    /// Opens the file only if it, and each file that SQLite keeps beside it, is a regular file or missing.
    bool open(Opening opening);
    /// Whether a write can begin. Asked at the start, so that a file that cannot be written is known before a game.
    bool acceptsWrites();
    /// Readers of other programs then never hold up a store. Where the folder cannot share the journal's index, the
    /// file keeps the journal that it had; where another program reads the file, the journal is changed later.
    void useWriteAheadJournal();
    /// For a folder that cannot share the journal's index: opens the file anew, held alone from before its first read,
    /// turns it to the rollback journal, and answers whether it reads.
    bool keepRollbackJournal();
    /// Opens anew a file that may only be read and whose log or index cannot be made, and answers whether it reads.
    bool readAsUnchanging();
    bool isWritable() const;
    /// Before a write outside a transaction: the program that kept the journal from changing may be gone.
    void retryWriteAheadJournal();
    /// Whether the file reads as a database.
    bool readSchema();
    void createTable(const char* sql);
    /// Hands each row to `readRow`, if there is one, and answers whether the statement ran to its end.
    bool execute(const char* sql, const SqlValues& values = {}, const std::function<void(Statement&)>& readRow = {});
    /// Whether the statement has run to its end. Where it has not, logs why and fails the transaction that it is in.
    bool hasRun(const Statement& statement);
    bool insert(const char* sql, const SqlValues& values);
    int selectNumber(const char* sql, const SqlValues& values, int fallback = 0);
    /// Counts every player's games afresh into the running totals, and answers whether it could.
    bool countAll();
    bool fillTallies();
    /// A number from the running totals, counted afresh first if they may be out of date.
    int selectTotal(const char* sql, const SqlValues& values);

    template <class Model>
    std::vector<Ref<Model>> selectRows(const char* sql, const SqlValues& values, Ref<Model> (*readRow)(Statement&)) {
        std::vector<Ref<Model>> rows;
        execute(sql, values, [&](Statement& row) { rows.push_back(readRow(row)); });
        return rows;
    }

    std::string path;
    sqlite3* connection = nullptr;
    bool canRead = false;
    bool canStore = false;
    bool isOnFullDisk = false;
    bool isJournalSwitchDue = false;
    bool hasToldOfOtherGameRounds = false;
    bool hasToldOfTooLargeGameRounds = false;
    KeptStatements keptStatements;
    Transaction transactionState = Transaction::None;
    /// The file's change counter when the running totals were last right; none when they may be wrong.
    std::optional<int> talliedVersion;
};

}  // namespace vantor
