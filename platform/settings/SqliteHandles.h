#pragma once
// Owning handles for a SQLite connection and its prepared statements.

#include <memory>
#include <sqlite3.h>
#include <string>

namespace engine {

struct SqliteCloser {
    void operator()(sqlite3* db) const { sqlite3_close_v2(db); }
};
struct SqliteFinalizer {
    void operator()(sqlite3_stmt* statement) const { sqlite3_finalize(statement); }
};

using SqliteConnection = std::unique_ptr<sqlite3, SqliteCloser>;
using SqliteStatement = std::unique_ptr<sqlite3_stmt, SqliteFinalizer>;

// A failed SQLite call: its extended result code and the connection's message.
struct SqliteError {
    int code = SQLITE_OK;
    std::string message;

    bool Damaged() const {
        int primary = code & 0xff;
        return primary == SQLITE_CORRUPT || primary == SQLITE_NOTADB;
    }
};

}  // namespace engine
