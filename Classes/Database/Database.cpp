#include "Database/Database.h"

#include <sqlite3.h>

#include "Config/Config.h"
#include "Core/Log.h"

namespace vantor {
namespace {

/// Long enough for another program to finish a glance at the file, short enough not to hang the game.
constexpr int kLockPatienceMilliseconds = 100;

}  // namespace

Database& Database::getIntance() {
    static Database database;
    return database;
}

void Database::initDB() {
    close();
    const std::string path = Config::getPathWithFolder("vantor.db");
    const int result = sqlite3_open(path.c_str(), &connection);
    logLine("database file path is {}", path);
    if (result != SQLITE_OK) {
        logLine("打開數據庫失敗，錯誤碼:{} ，錯誤原因:{}\n", result, sqlite3_errmsg(connection));
        return;
    }
    logLine("成功地打開了數據庫");
    sqlite3_busy_timeout(connection, kLockPatienceMilliseconds);
}

void Database::close() {
    talliedVersion.reset();
    Statement::release(keptStatements);
    sqlite3_close(std::exchange(connection, nullptr));
}

void Database::createTable(const char* sql) {
    const int result = sqlite3_exec(connection, sql, nullptr, nullptr, nullptr);
    if (result != SQLITE_OK) logLine("创建表失败，错误码:{} ，错误原因:{}\n", result, sqlite3_errmsg(connection));
}

bool Database::transaction(const std::function<void()>& writes) {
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
    if (transactionState == Transaction::Failed) return false;

    Statement statement(connection, sql, values, keptStatements);
    while (statement.step()) readRow(statement);
    if (statement.isDone()) return true;

    logLine("Database error: {}", sqlite3_errmsg(connection));
    if (transactionState == Transaction::Open) transactionState = Transaction::Failed;
    return false;
}

bool Database::insert(const char* sql, const SqlValues& values) {
    if (transactionState == Transaction::Failed) return false;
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
