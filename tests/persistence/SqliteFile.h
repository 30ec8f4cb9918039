/*
 * Holds its own SQLite connection for the life of the object, so tests can prepare or inspect
 * tables apart from the store under test. Exec reports a failure to the running test, while the
 * queries go through Column, which returns marker text that then fails the caller's comparison.
 */
#pragma once
// Direct access to a save database file, for building legacy files and checking what landed.

#include <gtest/gtest.h>
#include <sqlite3.h>

#include <string>
#include <vector>

class SqliteFile {
public:
    explicit SqliteFile(const std::string& path) { sqlite3_open(path.c_str(), &db_); }
    ~SqliteFile() { sqlite3_close_v2(db_); }
    // A copy would close the same handle twice.
    SqliteFile(const SqliteFile&) = delete;
    SqliteFile& operator=(const SqliteFile&) = delete;

    void Exec(const std::string& sql) {
        char* message = nullptr;
        ASSERT_EQ(sqlite3_exec(db_, sql.c_str(), nullptr, nullptr, &message), SQLITE_OK) << (message ? message : "");
    }

    // The first column of every row, as text ("<null>" for null).
    std::vector<std::string> Column(const std::string& sql) {
        std::vector<std::string> values;
        sqlite3_stmt* statement = nullptr;
        // Reached for example when the table does not exist.
        if (sqlite3_prepare_v2(db_, sql.c_str(), -1, &statement, nullptr) != SQLITE_OK) return {"<error>"};
        while (sqlite3_step(statement) == SQLITE_ROW) {
            const auto* text = sqlite3_column_text(statement, 0);
            values.push_back(text ? reinterpret_cast<const char*>(text) : "<null>");
        }
        sqlite3_finalize(statement);
        return values;
    }

    std::string Scalar(const std::string& sql) {
        auto values = Column(sql);
        return values.empty() ? "<none>" : values.front();
    }

    std::vector<std::string> Tables() {
        return Column("SELECT name FROM sqlite_master WHERE type='table' ORDER BY name");
    }

private:
    sqlite3* db_ = nullptr;
};
