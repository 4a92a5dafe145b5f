/*
 * Opens the game's database through SQLite directly, and closes it with the object; every
 * statement, the triggers' included, goes through run(), which turns errors into exceptions.
 */
#include "Support/DatabaseFile.h"

#include <stdexcept>

#include <fmt/core.h>
#include <sqlite3.h>

namespace testing_support {
namespace {

int addRow(void* rows, int count, char** columns, char** /*names*/) {
    std::string& row = static_cast<std::vector<std::string>*>(rows)->emplace_back();
    for (int index = 0; index < count; ++index) {
        // SQLite passes a null pointer for NULL, which must not be formatted as text.
        row += fmt::format("{}{}", index > 0 ? "|" : "", columns[index] ? columns[index] : "NULL");
    }
    // Any other value would make sqlite3_exec stop and report an error.
    return SQLITE_OK;
}

}  // namespace

DatabaseFile::DatabaseFile(const std::string& dataDirectory) {
    sqlite3_open((dataDirectory + "/vantor.db").c_str(), &connection_);
}

DatabaseFile::~DatabaseFile() {
    sqlite3_close(connection_);
}

std::vector<std::string> DatabaseFile::run(const std::string& sql) const {
    std::vector<std::string> rows;
    if (sqlite3_exec(connection_, sql.c_str(), addRow, &rows, nullptr) != SQLITE_OK) {
        throw std::runtime_error(fmt::format("{}: {}", sql, sqlite3_errmsg(connection_)));
    }
    return rows;
}

// The trigger is named after the table, so a second refusal for it needs acceptInserts() first.
void DatabaseFile::refuseInserts(const std::string& table, const std::string& condition) const {
    run(fmt::format("CREATE TRIGGER refuse_{0} BEFORE INSERT ON {0} WHEN {1} BEGIN SELECT RAISE(ABORT, 'refused'); END",
                    table, condition));
}

void DatabaseFile::acceptInserts(const std::string& table) const {
    run("DROP TRIGGER refuse_" + table);
}

}  // namespace testing_support
