#include "Database/Database.h"

#include <array>
#include <cctype>
#include <cerrno>
#include <cstring>
#include <filesystem>
#include <optional>
#include <string_view>
#include <utility>

#include <fcntl.h>
#include <fmt/core.h>
#include <linux/magic.h>
#include <sqlite3.h>
#include <sys/stat.h>
#include <sys/statfs.h>
#include <unistd.h>

#include "Config/Config.h"
#include "Core/Files.h"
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

/// Whether the last statement failed for want of room on the disk, as a journal or an index that cannot grow.
bool isOutOfRoom(sqlite3* connection) {
    const int systemError = sqlite3_system_errno(connection);
    return sqlite3_errcode(connection) == SQLITE_FULL || systemError == ENOSPC || systemError == EDQUOT;
}

/// SQLite makes its files beside the database with the database's mode, and leaves them so. Where the database may be
/// written again, as when a file copied off a disc is made writable, those that this account owns are given its mode
/// too: otherwise each would keep every store from the file.
void mendCompanions(const std::string& name) {
    struct stat records {};
    if (stat(name.c_str(), &records) != 0 || faccessat(AT_FDCWD, name.c_str(), W_OK, AT_EACCESS) != 0) return;
    for (const char* companion : kCompanions) {
        const std::string path = name + companion;
        struct stat status {};
        if (lstat(path.c_str(), &status) != 0 || !S_ISREG(status.st_mode) || status.st_uid != geteuid() ||
            faccessat(AT_FDCWD, path.c_str(), W_OK, AT_EACCESS) == 0) {
            continue;
        }
        if (chmod(path.c_str(), records.st_mode & 0777) == 0) {
            logLine("Made {} writable again, as {} is", path, name);
        } else {
            logLine("Cannot make {} writable again: {}", path, std::strerror(errno));
        }
    }
}

/// Whether the file system copies a page on every write, as btrfs does, so that a write into the journal's index,
/// which SQLite maps into memory, needs room of its own. Where there is none, the kernel answers that write with a bus
/// error, which ends the game, rather than with an error that SQLite could report.
bool copiesOnWrite(const std::string& name) {
    struct statfs system {};
    return statfs(std::filesystem::path(name).parent_path().c_str(), &system) == 0 &&
           system.f_type == BTRFS_SUPER_MAGIC;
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
    // No file could be made in the data folder at the start, so neither a journal nor a lock.
    isOnFullDisk = Files::instance().hasNoRoom();
    hasToldOfOtherGameRounds = false;
    hasToldOfTooLargeGameRounds = false;
    path = Config::getPathWithFolder("vantor.db");
    // A game may write only where it can make its journal and its lock, whatever the file's own mode.
    const auto opened = openedName(path);
    const bool mayWrite = !Files::instance().isReadOnly() &&
                          !(opened && Files::refusesNewFiles(std::filesystem::path(*opened).parent_path()));
    if (mayWrite && opened) mendCompanions(*opened);
    if (!open(mayWrite ? Opening::Writable : Opening::ReadOnly)) return;

    // Where a write into the index may end the game, the file is kept on the rollback journal, from before the first
    // read, which would map the index already.
    const bool isIndexUnsafe = mayWrite && opened && copiesOnWrite(*opened);
    // Damage shows only when the file is read, and a file that SQLite may only read shows it only then too. Another
    // program in the middle of a write is no reason to give up on the file.
    canRead = !isIndexUnsafe && (readSchema() || sqlite3_errcode(connection) == SQLITE_BUSY);
    const int error = sqlite3_extended_errcode(connection);
    const bool isIndexShared = !isIndexUnsafe && (canRead || !isIndexUnshared(error));
    // A folder that this account may not write lets SQLite make no log beside the file.
    if (!canRead && error == SQLITE_READONLY_DIRECTORY) {
        canRead = readAsUnchanging();
    } else if (!isIndexShared) {
        canRead = (isWritable() && keepRollbackJournal()) || readAsUnchanging();
    }
    canStore = canRead && isWritable();
    if (canStore && isIndexShared) useWriteAheadJournal();
    // What lies beside the file, such as a log of another account's that may only be read, can keep every store
    // from it, and then the player is to know before a game rather than after.
    canStore = canStore && acceptsWrites();
    if (!canStore) logLine("The records in {} cannot be written", path);
    // Settings and photos beside records that are shown as they are would outlive them, or be kept for nothing.
    if (canRead && !canStore) Files::instance().keepNothing();
}

bool Database::acceptsWrites() {
    if (execute("BEGIN IMMEDIATE")) return execute("ROLLBACK");
    // Another program in the middle of a write is no reason to give up on the file either.
    return (sqlite3_errcode(connection) & 0xFF) == SQLITE_BUSY;
}

bool Database::open(Opening opening) {
    const auto opened = openedName(path);
    for (const char* companion : kCompanions) {
        if (opened && isRegularOrMissing(*opened + companion)) continue;
        logLine("database file path is {}", path);
        logLine("打開數據庫失敗，錯誤碼:{} ，錯誤原因:{}\n", SQLITE_CANTOPEN,
                opened ? fmt::format("{}{} is no regular file", *opened, companion) : "its links cannot be followed");
        return false;
    }
    const int result =
        opening == Opening::Unchanging ? sqlite3_open_v2(uriOf(*opened, "immutable=1").c_str(), &connection,
                                                         SQLITE_OPEN_READONLY | SQLITE_OPEN_URI, nullptr)
        : opening == Opening::ReadOnly ? sqlite3_open_v2(path.c_str(), &connection, SQLITE_OPEN_READONLY, nullptr)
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
    if (!canStore) canRead = readAsUnchanging();
}

bool Database::keepRollbackJournal() {
    logLine("Keeping the rollback journal for {}", path);
    // A connection that holds the file alone, from before its first read, keeps the index in its own memory, takes in
    // what the log holds, and can turn the journal back. The journal is emptied after each store rather than removed,
    // and written to the disk once, before the file: so a store waits for the disk three times rather than four, and
    // a power cut leaves the file whole, at worst without the last store, as on the write-ahead journal.
    close();
    if (open(Opening::Writable) && execute("PRAGMA locking_mode = EXCLUSIVE") &&
        execute("PRAGMA journal_mode = TRUNCATE") && execute("PRAGMA synchronous = NORMAL") &&
        execute("PRAGMA locking_mode = NORMAL") && readSchema()) {
        return true;
    }
    // For want of room, the index could not grow either: as after a clean exit on a nearly full disk.
    isOnFullDisk = isOutOfRoom(connection);
    // Held alone, the file would keep every other program from reading it for the rest of the run.
    close();
    return false;
}

bool Database::readAsUnchanging() {
    // SQLite may only read the file, and nothing here can write it, so it is read as one that nothing changes. A log
    // would then be passed over, so a file with one in it is not read at all.
    const auto opened = openedName(path);
    if (!opened || hasLog(*opened)) return false;
    close();
    return open(Opening::Unchanging) && readSchema();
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
    return hasRun(statement);
}

bool Database::hasRun(const Statement& statement) {
    if (statement.isDone()) return true;
    logLine("Database error: {}", sqlite3_errmsg(connection));
    if (transactionState == Transaction::Open) transactionState = Transaction::Failed;
    return false;
}

bool Database::insert(const char* sql, const SqlValues& values) {
    if (transactionState == Transaction::Failed) return false;
    if (transactionState == Transaction::None) retryWriteAheadJournal();
    // Where the start found that nothing can be stored, nothing is for the rest of the run, as the player was told.
    const bool isWritten = canStore && execute(sql, values);
    if (isWritten) return true;
    logLine("Insert Error");
    if (transactionState == Transaction::Open) transactionState = Transaction::Failed;
    return false;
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
