#include "Database/Database.h"

#include <array>
#include <cctype>
#include <cerrno>
#include <optional>
#include <string_view>
#include <utility>

#include <fmt/core.h>
#include <sqlite3.h>
#include <sys/stat.h>

#include "Config/Config.h"
#include "Core/Log.h"

namespace vantor {
namespace {

/// Long enough for another program to finish a glance at the file. A store may wait twice, for its start and for its
/// commit, and the two together stay below the two frames that a frame may take.
constexpr int kLockPatienceMilliseconds = 30;

/// Files that SQLite may open beside the database. One that is a pipe would hang the first read of it.
constexpr std::array kCompanions{"", "-journal", "-wal", "-shm"};

bool isRegularOrMissing(const std::string& path) {
    struct stat status {};
    return stat(path.c_str(), &status) != 0 ? errno == ENOENT : S_ISREG(status.st_mode);
}

/// The name that SQLite opens the file by, with every link on the way followed as it follows them: the files that it
/// keeps beside the database lie beside that one. None where SQLite could not open the file either.
std::optional<std::string> openedName(const std::string& path) {
    sqlite3_vfs* system = sqlite3_vfs_find(nullptr);
    if (system == nullptr) return std::nullopt;
    std::string name(system->mxPathname + 1, '\0');
    // A name reached through a link is answered with a code of its own, which is still a success.
    const int result = system->xFullPathname(system, path.c_str(), static_cast<int>(name.size()), name.data());
    if ((result & 0xFF) != SQLITE_OK) return std::nullopt;
    name.resize(name.find('\0'));
    return name;
}

/// What the first read of a file on the write-ahead journal fails with where SQLite cannot open, size or map the index
/// beside it, as on some shares and in some shared folders of a virtual machine.
bool isIndexUnshared(int error) {
    return error == SQLITE_IOERR_SHMOPEN || error == SQLITE_IOERR_SHMSIZE || error == SQLITE_IOERR_SHMMAP ||
           (error & 0xFF) == SQLITE_CANTOPEN;
}

bool hasLog(const std::string& name) {
    struct stat status {};
    return stat((name + "-wal").c_str(), &status) == 0 && status.st_size > 0;
}

/// The name as SQLite reads it in a URI, with this parameter.
std::string uriOf(const std::string& name, std::string_view parameter) {
    std::string uri = "file:";
    for (const char letter : name) {
        const bool isPlain = std::isalnum(static_cast<unsigned char>(letter)) != 0 ||
                             std::string_view("/-._~").find(letter) != std::string_view::npos;
        uri += isPlain ? std::string(1, letter) : fmt::format("%{:02X}", static_cast<unsigned char>(letter));
    }
    return fmt::format("{}?{}", uri, parameter);
}

}  // namespace

Database& Database::getIntance() {
    static Database database;
    return database;
}

void Database::initDB() {
    close();
    hasToldOfOtherGameRounds = false;
    hasToldOfTooLargeGameRounds = false;
    path = Config::getPathWithFolder("vantor.db");
    if (!open()) return;

    // Damage shows only when the file is read, and a file that SQLite may only read shows it only then too. Another
    // program in the middle of a write is no reason to give up on the file.
    canRead = readSchema() || sqlite3_errcode(connection) == SQLITE_BUSY;
    const bool isIndexShared = canRead || !isIndexUnshared(sqlite3_extended_errcode(connection));
    if (!isIndexShared) canRead = isWritable() ? keepRollbackJournal() : readAsUnchanging();
    canStore = canRead && isWritable();
    if (!canStore) {
        logLine("The records in {} cannot be written", path);
        return;
    }
    if (isIndexShared) useWriteAheadJournal();
}

bool Database::open(bool isUnchanging) {
    const auto opened = openedName(path);
    for (const char* companion : kCompanions) {
        if (opened && isRegularOrMissing(*opened + companion)) continue;
        logLine("database file path is {}", path);
        logLine("打開數據庫失敗，錯誤碼:{} ，錯誤原因:{}\n", SQLITE_CANTOPEN,
                opened ? fmt::format("{}{} is no regular file", *opened, companion) : "its links cannot be followed");
        return false;
    }
    const int result = isUnchanging ? sqlite3_open_v2(uriOf(*opened, "immutable=1").c_str(), &connection,
                                                      SQLITE_OPEN_READONLY | SQLITE_OPEN_URI, nullptr)
                                    : sqlite3_open(path.c_str(), &connection);
    logLine("database file path is {}", path);
    if (result != SQLITE_OK) {
        logLine("打開數據庫失敗，錯誤碼:{} ，錯誤原因:{}\n", result, sqlite3_errmsg(connection));
        sqlite3_close(std::exchange(connection, nullptr));
        return false;
    }
    logLine("成功地打開了數據庫");
    sqlite3_busy_timeout(connection, kLockPatienceMilliseconds);
    return true;
}

void Database::useWriteAheadJournal() {
    std::string mode;
    execute("PRAGMA journal_mode = WAL", {}, [&](Statement& row) { row.read(mode); });
    // The index is only mapped at the first read.
    if (mode == "wal" && readSchema()) {
        isJournalSwitchDue = false;
        // A commit then ends with the write of its last page, so that a disk that fails leaves it whole or absent;
        // what is written reaches the disk at the next checkpoint. Small ones, each a short part of the store that sets
        // it off.
        execute("PRAGMA synchronous = NORMAL");
        execute("PRAGMA wal_autocheckpoint = 100");
        return;
    }
    if (mode != "wal") {
        // The journal changes only while no other program reads the file, and until it has, one that reads holds up
        // every store.
        if (!std::exchange(isJournalSwitchDue, true)) logLine("Keeping the rollback journal for {} for now", path);
        return;
    }
    canStore = keepRollbackJournal();
}

bool Database::keepRollbackJournal() {
    logLine("Keeping the rollback journal for {}", path);
    // A connection that holds the file alone, from before its first read, keeps the index in its own memory, takes in
    // what the log holds, and can turn the journal back.
    close();
    return open() && execute("PRAGMA locking_mode = EXCLUSIVE") && execute("PRAGMA journal_mode = DELETE") &&
           execute("PRAGMA locking_mode = NORMAL") && readSchema();
}

bool Database::readAsUnchanging() {
    // SQLite may only read the file, and nothing here can write it, so it is read as one that nothing changes. A log
    // would then be passed over, so a file with one in it is not read at all.
    const auto opened = openedName(path);
    if (!opened || hasLog(*opened)) return false;
    close();
    return open(/*isUnchanging=*/true) && readSchema();
}

bool Database::isWritable() const {
    return connection != nullptr && sqlite3_db_readonly(connection, "main") == 0;
}

void Database::retryWriteAheadJournal() {
    if (isJournalSwitchDue && connection != nullptr && sqlite3_get_autocommit(connection) != 0) useWriteAheadJournal();
}

bool Database::readSchema() {
    return execute("SELECT count(*) FROM sqlite_schema");
}

void Database::close() {
    talliedVersion.reset();
    Statement::release(keptStatements);
    // The file stays on the write-ahead journal, which every SQLite since 3.7.0 reads, so that a program that reads it
    // before the next start holds up no store then either. SQLite takes the log into the file as the last connection to
    // it closes.
    canRead = false;
    canStore = false;
    isJournalSwitchDue = false;
    sqlite3_close(std::exchange(connection, nullptr));
}

void Database::createTable(const char* sql) {
    if (connection == nullptr) return;
    const int result = sqlite3_exec(connection, sql, nullptr, nullptr, nullptr);
    if (result == SQLITE_OK) return;
    logLine("创建表失败，错误码:{} ，错误原因:{}\n", result, sqlite3_errmsg(connection));
    canStore = false;
}

bool Database::transaction(const std::function<void()>& writes) {
    if (connection == nullptr) return false;
    retryWriteAheadJournal();
    transactionState = Transaction::Open;
    if (insert("BEGIN IMMEDIATE", {})) writes();
    const bool isStored = insert("COMMIT", {});
    transactionState = Transaction::None;

    // After some errors, such as a full disk, SQLite has rolled back by itself.
    if (sqlite3_get_autocommit(connection) == 0) execute("ROLLBACK");
    // The totals went back with the rest, perhaps to before they were last counted.
    if (!isStored) talliedVersion.reset();
    return isStored;
}

bool Database::execute(const char* sql, const SqlValues& values, const std::function<void(Statement&)>& readRow) {
    if (connection == nullptr || transactionState == Transaction::Failed) return false;

    Statement statement(connection, sql, values, keptStatements);
    while (statement.step()) {
        if (readRow) readRow(statement);
    }
    if (statement.isDone()) return true;

    logLine("Database error: {}", sqlite3_errmsg(connection));
    if (transactionState == Transaction::Open) transactionState = Transaction::Failed;
    return false;
}

bool Database::insert(const char* sql, const SqlValues& values) {
    if (transactionState == Transaction::Failed) return false;
    if (transactionState == Transaction::None) retryWriteAheadJournal();
    const bool isWritten = execute(sql, values);
    if (!isWritten) logLine("Insert Error");
    return isWritten;
}

int Database::selectNumber(const char* sql, const SqlValues& values, int fallback) {
    int number = fallback;
    execute(sql, values, [&](Statement& row) { row.read(number); });
    return number;
}

int Database::selectLastInsertRowId() {
    return selectNumber("select last_insert_rowid()", {}, -1);
}

}  // namespace vantor
