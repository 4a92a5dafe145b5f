#pragma once

#include <string>
#include <vector>

struct sqlite3;

namespace testing_support {

/// A second connection to the game's database, for looking at what is really in the file and for tampering with it.
class DatabaseFile {
public:
    explicit DatabaseFile(const std::string& dataDirectory);
    ~DatabaseFile();
    DatabaseFile(const DatabaseFile&) = delete;
    DatabaseFile& operator=(const DatabaseFile&) = delete;

    /// Runs the statements, and answers each row with its columns joined by '|'. Throws on an error.
    std::vector<std::string> run(const std::string& sql) const;
    /// The first column of the first row.
    double number(const std::string& sql) const { return std::stod(run(sql).at(0)); }

    /// Makes every insert into the table fail, or those for which the condition on the `NEW` row holds.
    void refuseInserts(const std::string& table, const std::string& condition = "1") const;
    void acceptInserts(const std::string& table) const;

private:
    sqlite3* connection_ = nullptr;
};

}  // namespace testing_support
