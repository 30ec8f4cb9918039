/*
 * Opens the save database at start, creates its tables, upserts a few rows and looks two names up,
 * logging what it finds. Start hands the open handle to connection, and Exercise then borrows the
 * raw pointer for tables, writes and lookups, in that order. The helpers report success as a bool,
 * and a failed call stops the steps after it. The connection stays open until OnDestroy, even when
 * Exercise ended early.
 */
#include "persistence/dev/SqliteTest.h"

#include <fmt/format.h>

#include <array>
#include <filesystem>
#include <functional>
#include <string>
#include <string_view>
#include <utility>

#include "persistence/sqlite/SaveDatabase.h"
#include "persistence/sqlite/SaveTables.h"
#include "platform/engine/Application.h"
#include "platform/engine/Lifetime.h"
#include "platform/engine/Log.h"
#include "platform/engine/NumberText.h"

namespace {

using Ridgefell::SaveDatabase;

// @value stands twice but is one parameter, so a single bind fills both the insert and the update.
// The conflict clause needs a unique or primary key on name; without one SQLite rejects the
// statement.
constexpr const char* kUpsertInt =
    "insert into savesOfInt (name,value) values ($name,@value) on conflict(name) do update set value = @value;";
constexpr const char* kUpsertString =
    "insert into savesOfString (name,value) values ($name,@value) on conflict(name) do update set value = @value;";
// Would end the statement and drop a table if it were pasted into the statement text.
constexpr const char* kHostileText = "'); drop table savesOfInt; --";

// The layout written by the older save code, the legacy double table included.
constexpr std::array<std::pair<std::string_view, std::string_view>, 5> kTables{{
    {"savesOfInt", "INTEGER"},
    {"savesOfFloat", "REAL"},
    {Ridgefell::LegacyDoubleTable, Ridgefell::LegacyDoubleType},
    {"savesOfLong", "INTEGER"},
    {"savesOfString", ""},
}};

// Every failed call ends the start step; its message goes to the log.
bool Succeeded(sqlite3* db, int code) {
    // A step reports SQLITE_ROW or SQLITE_DONE when it works, the other calls SQLITE_OK, so one
    // test serves them all.
    if (code == SQLITE_OK || code == SQLITE_ROW || code == SQLITE_DONE) return true;
    // sqlite3_errmsg describes the latest call on db, so it is read before another call is made.
    // Without a handle only the general text of the code is available.
    engine::Log::Error(fmt::format("SQLite error {}: {}", code, db ? sqlite3_errmsg(db) : sqlite3_errstr(code)));
    return false;
}

engine::SqliteStatement Prepare(sqlite3* db, const char* sql) {
    sqlite3_stmt* raw = nullptr;
    engine::SqliteStatement statement;
    if (Succeeded(db, sqlite3_prepare_v2(db, sql, -1, &raw, nullptr))) statement.reset(raw);
    return statement;
}

int Parameter(sqlite3_stmt* statement, const char* name) { return sqlite3_bind_parameter_index(statement, name); }

bool BindText(sqlite3* db, sqlite3_stmt* statement, const char* name, const std::string& text) {
    // SQLITE_TRANSIENT makes SQLite copy the text, so the caller's string need not live until the
    // step. A parameter name the statement lacks gives index 0, which the bind refuses with
    // SQLITE_RANGE.
    return Succeeded(db, sqlite3_bind_text(statement, Parameter(statement, name), text.data(),
                                           static_cast<int>(text.size()), SQLITE_TRANSIENT));
}

bool Upsert(sqlite3* db, const char* sql, const std::string& name,
            const std::function<int(sqlite3_stmt*, int)>& bindValue) {
    engine::SqliteStatement statement = Prepare(db, sql);
    // The && chain keeps the order prepare, bind, step and ends at the first failure, so a
    // half-bound statement is not run. One step completes the insert, as it returns no rows.
    return statement && BindText(db, statement.get(), "$name", name) &&
           Succeeded(db, bindValue(statement.get(), Parameter(statement.get(), "@value"))) &&
           Succeeded(db, sqlite3_step(statement.get()));
}

const char* StorageClassName(int type) {
    switch (type) {
        case SQLITE_INTEGER: return "INTEGER";
        case SQLITE_FLOAT: return "REAL";
        case SQLITE_TEXT: return "TEXT";
        case SQLITE_BLOB: return "BLOB";
        default: return "NULL";
    }
}

int ColumnIndex(sqlite3_stmt* statement, std::string_view name) {
    for (int column = 0; column < sqlite3_column_count(statement); ++column)
        if (name == sqlite3_column_name(statement, column)) return column;
    return -1;
}

// Looks the name up, logs the column count and the type of the first row's "value" (null when
// there is no row), then the value as `describe` gives it.
bool LogLookup(sqlite3* db, const char* sql, const std::string& name,
               const std::function<std::string(sqlite3_stmt*, int column, bool isNull)>& describe) {
    engine::SqliteStatement statement = Prepare(db, sql);
    if (!statement || !BindText(db, statement.get(), "$name", name)) return false;
    int code = sqlite3_step(statement.get());
    if (!Succeeded(db, code)) return false;
    int column = ColumnIndex(statement.get(), "value");
    // A column may be read only while the step stands on a row. After SQLITE_DONE, or without a
    // "value" column, the type counts as SQLITE_NULL, which tells describe not to touch the column
    // (it may be -1).
    int type = code == SQLITE_ROW && column >= 0 ? sqlite3_column_type(statement.get(), column) : SQLITE_NULL;
    int columns = sqlite3_column_count(statement.get());
    engine::Log::Error("找到:" + engine::NumberText::FormatInteger(columns) + "个");
    engine::Log::Error(StorageClassName(type));
    engine::Log::Error(describe(statement.get(), column, type == SQLITE_NULL));
    return true;
}

std::string ValueText(sqlite3_stmt* row, int column, bool isNull) {
    if (isNull) return "";
    // The text is fetched before its length, so that the byte count is that of the UTF-8 form.
    const auto* text = reinterpret_cast<const char*>(sqlite3_column_text(row, column));
    return std::string(text, static_cast<std::size_t>(sqlite3_column_bytes(row, column)));
}

std::string ValueIntText(sqlite3_stmt* row, int column, bool isNull) {
    // A missing row and a stored -1 give the same text here; the storage class logged just before
    // tells them apart.
    return engine::NumberText::FormatInteger(isNull ? -1 : sqlite3_column_int(row, column));
}

void Exercise(sqlite3* db) {
    std::string definitions;
    for (const auto& [table, valueType] : kTables) definitions += SaveDatabase::TableDefinition(table, valueType);
    if (!Succeeded(db, sqlite3_exec(db, definitions.c_str(), nullptr, nullptr, nullptr))) return;

    for (int i = 0; i < 3; ++i) {
        // Writes test_int_0 = 0, test_int_1 = 2 and test_int_2 = 4; a later start updates the same
        // rows.
        bool written = Upsert(db, kUpsertInt, "test_int_" + engine::NumberText::FormatInteger(i),
                              [i](sqlite3_stmt* statement, int index) { return sqlite3_bind_int(statement, index, 2 * i); });
        if (!written) return;
    }
    bool written = Upsert(db, kUpsertString, "test_str_0", [](sqlite3_stmt* statement, int index) {
        // SQLITE_STATIC skips the copy, which is allowed because the constant outlives the
        // statement; -1 means up to the terminating zero.
        return sqlite3_bind_text(statement, index, kHostileText, -1, SQLITE_STATIC);
    });
    if (!written) return;

    if (!LogLookup(db, "select * from savesOfString where name = $name", "test_str_0", ValueText)) return;
    // The loop above writes only test_int_0 to test_int_2, so unless the file already holds this
    // name the log shows NULL and -1.
    LogLookup(db, "select * from savesOfInt where name = $name", "test_int_20", ValueIntText);
}

}  // namespace

void SqliteTest::Start() {
    engine::DontDestroyOnLoad(*this);
    const std::string path =
        (std::filesystem::path(engine::Application::persistentDataPath()) / "savefile_game.db").string();
    engine::Log::Error("数据库路径:" + path);

    sqlite3* raw = nullptr;
    int code = sqlite3_open_v2(path.c_str(), &raw, SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE, nullptr);
    // SQLite usually returns a handle even when opening fails, and it must be closed too, so
    // connection takes it before the code is checked. The message is read from it before the
    // reset.
    connection.reset(raw);
    if (!Succeeded(raw, code)) {
        connection.reset();
        return;
    }
    Exercise(raw);
}

void SqliteTest::OnDestroy() {
    if (!connection) return;
    engine::Log::Error("关闭连接");
    connection.reset();
}
