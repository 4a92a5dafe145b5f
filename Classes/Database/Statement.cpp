/*
 * Runs one SQL statement from binding to reading. The constructor takes a prepared statement from
 * the kept ones or prepares it, step moves through the rows, and the readColumn overloads convert
 * their values. An error in preparing or binding stays in `status`, so step then returns false
 * without running anything.
 */
#include "Database/Statement.h"

#include <algorithm>
#include <limits>

#include <sqlite3.h>

namespace vantor {
namespace {

struct Binder {
    sqlite3_stmt* statement;
    int index;

    int operator()(std::nullptr_t) const { return sqlite3_bind_null(statement, index); }
    int operator()(int value) const { return sqlite3_bind_int(statement, index, value); }
    int operator()(double value) const { return sqlite3_bind_double(statement, index, value); }
    int operator()(const std::string& value) const {
        // NOLINTNEXTLINE(performance-no-int-to-ptr): SQLite's own way of being told to copy the text.
        return sqlite3_bind_text64(statement, index, value.data(), value.size(), SQLITE_TRANSIENT, SQLITE_UTF8);
    }
};

}  // namespace

Statement::Statement(sqlite3* connection, const char* sql, const SqlValues& values, KeptStatements& kept) {
    // A kept statement that is still in the middle of its rows cannot be bound anew, so a nested
    // use of the same SQL prepares its own, which the destructor finalizes.
    if (const auto found = kept.find(sql); found != kept.end() && sqlite3_stmt_busy(found->second) == 0) {
        statement = found->second;
        isKept = true;
    } else {
        status = sqlite3_prepare_v3(connection, sql, -1, SQLITE_PREPARE_PERSISTENT, &statement, nullptr);
        isKept = found == kept.end() && status == SQLITE_OK;
        if (isKept) kept.emplace(sql, statement);
    }
    int index = 0;
    for (const SqlValue& value : values) {
        // SQLite numbers parameters from 1, hence the increment before use.
        if (status == SQLITE_OK) status = std::visit(Binder{statement, ++index}, value);
    }
}

Statement::~Statement() {
    if (!isKept) {
        sqlite3_finalize(statement);
        return;
    }
    // Without the reset the statement would stay busy, and the next use of this SQL could not take
    // it.
    sqlite3_reset(statement);
    sqlite3_clear_bindings(statement);
}

// No Statement may still be using a kept one here, as its pointer would be left dangling.
void Statement::release(KeptStatements& kept) {
    for (const auto& [sql, statement] : kept) sqlite3_finalize(statement);
    kept.clear();
}

bool Statement::step() {
    // Once done or failed it is not stepped again, since SQLite would start a finished statement
    // over.
    if (status == SQLITE_OK || status == SQLITE_ROW) status = sqlite3_step(statement);
    column = 0;
    return status == SQLITE_ROW;
}

bool Statement::isDone() const {
    // Tells the end of the rows from an error, as step returns false for both.
    return status == SQLITE_DONE;
}

void Statement::readColumn(int index, int& field) const {
    field = sqlite3_column_int(statement, index);
}

void Statement::readColumn(int index, bool& field) const {
    field = sqlite3_column_int(statement, index) != 0;
}

void Statement::readColumn(int index, float& field) const {
    // Converting a double beyond float's range is undefined, so 1e300 is first brought down to the
    // largest float.
    constexpr double kLargest = std::numeric_limits<float>::max();
    field = static_cast<float>(std::clamp(sqlite3_column_double(statement, index), -kLargest, kLargest));
}

void Statement::readColumn(int index, std::string& field) const {
    // The text is fetched before its length, which then counts the bytes of the converted text. A
    // null column reads as empty.
    const auto* text = reinterpret_cast<const char*>(sqlite3_column_text(statement, index));
    field = text ? std::string(text, sqlite3_column_bytes(statement, index)) : "";
}

}  // namespace vantor
