#pragma once

#include <cstddef>
#include <string>
#include <string_view>
#include <unordered_map>
#include <variant>
#include <vector>

struct sqlite3;
struct sqlite3_stmt;

namespace vantor {

/// What can be bound to a `?`. A null in the place of an id lets the table choose one.
using SqlValue = std::variant<std::nullptr_t, int, double, std::string>;
using SqlValues = std::vector<SqlValue>;

/// Statements that have been prepared once, by their text, to be reset and used again.
using KeptStatements = std::unordered_map<std::string, sqlite3_stmt*>;

/// One prepared statement, with its values bound. Preparing costs more than running most statements, so each text is
/// prepared once and kept; only one that is still running when its text comes again is prepared anew.
class Statement {
public:
    Statement(sqlite3* connection, const char* sql, const SqlValues& values, KeptStatements& kept);
    ~Statement();
    /// Before the connection may close.
    static void release(KeptStatements& kept);
    Statement(const Statement&) = delete;
    Statement& operator=(const Statement&) = delete;

    /// Runs on to the next row, and answers whether there is one.
    bool step();
    /// Whether it has run to its end without an error.
    bool isDone() const;

    /// Reads the row's next columns into the fields, from left to right. NULL reads as 0 or "".
    template <class... Fields>
    void read(Fields&... fields) {
        (readColumn(column++, fields), ...);
    }

private:
    void readColumn(int index, int& field) const;
    void readColumn(int index, bool& field) const;
    void readColumn(int index, float& field) const;
    void readColumn(int index, std::string& field) const;

    sqlite3_stmt* statement = nullptr;
    bool isKept = false;
    int status = 0;
    int column = 0;
};

}  // namespace vantor
