/*
 * Wraps one SQLite connection to a save file with one name/value table per value kind. Open
 * connects, creates missing tables, folds the older double table into the newer one, and hands out
 * the object only if the first two steps succeed. Read and Write keep one prepared statement per
 * table for reuse, while the row scans prepare their own on each call. A returned Failure is empty
 * on success and otherwise carries SQLite's code and message.
 */
#include "persistence/sqlite/SaveDatabase.h"

#include <fmt/format.h>

#include "platform/engine/Log.h"

namespace Ridgefell {
namespace {

// SQLite types each value rather than the column, so rows of one table can give different
// alternatives. Null becomes std::monostate.
SaveCell ColumnCell(sqlite3_stmt* row, int column) {
    switch (sqlite3_column_type(row, column)) {
        case SQLITE_INTEGER:
            return static_cast<std::int64_t>(sqlite3_column_int64(row, column));
        case SQLITE_FLOAT:
            return sqlite3_column_double(row, column);
        case SQLITE_TEXT:
        case SQLITE_BLOB: {
            // SQLite returns a null pointer for an empty blob, hence the fallback to "" with
            // length 0.
            const auto* bytes = static_cast<const char*>(sqlite3_column_blob(row, column));
            return std::string(bytes ? bytes : "", static_cast<std::size_t>(sqlite3_column_bytes(row, column)));
        }
        default:
            return std::monostate{};
    }
}

std::string ColumnText(sqlite3_stmt* row, int column) {
    const auto* text = reinterpret_cast<const char*>(sqlite3_column_text(row, column));
    // The length is asked for after the text, so it counts the UTF-8 bytes just produced and keeps
    // embedded zero bytes.
    return text ? std::string(text, static_cast<std::size_t>(sqlite3_column_bytes(row, column))) : std::string();
}

void BindText(sqlite3_stmt* statement, int index, const std::string& text) {
    // SQLITE_TRANSIENT makes SQLite take its own copy, so the caller's string may go away while
    // the statement keeps its binding.
    sqlite3_bind_text(statement, index, text.data(), static_cast<int>(text.size()), SQLITE_TRANSIENT);
}

}  // namespace

// The primary key on name is what the "on conflict(name)" clause in Write depends on.
std::string SaveDatabase::TableDefinition(std::string_view table, std::string_view valueType) {
    return fmt::format("create table if not exists \"{}\"(\nname TEXT NOT NULL PRIMARY KEY,\nvalue {}\n);\n",
                       table, valueType);
}

std::unique_ptr<SaveDatabase> SaveDatabase::Open(const std::string& path) {
    std::unique_ptr<SaveDatabase> database(new SaveDatabase(path));
    Failure failure = database->Connect();
    if (!failure) failure = database->CreateTables();
    if (failure) {
        engine::Log::Error(fmt::format("Cannot open save database {}: {}", path, failure->message));
        return nullptr;
    }
    // A failed fold is logged there and does not fail the opening; the older table then remains in
    // the file.
    database->FoldLegacyDoubles();
    return database;
}

SaveDatabase::Failure SaveDatabase::Connect() {
    sqlite3* raw = nullptr;
    int code = sqlite3_open_v2(path_.c_str(), &raw, SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE, nullptr);
    // SQLite usually gives back a handle even when opening fails. Taking ownership before the
    // check gets it closed and lets ErrorOf read its message.
    connection_.reset(raw);
    if (code != SQLITE_OK) return ErrorOf(code);
    sqlite3_extended_result_codes(raw, 1);
    // Waits up to 1000 ms for another connection's lock before reporting the file as busy.
    sqlite3_busy_timeout(raw, 1000);
    return std::nullopt;
}

SaveDatabase::Failure SaveDatabase::ErrorOf(int code) const {
    // The message belongs to the connection's latest call, so ErrorOf has to run before another
    // call replaces it.
    return engine::SqliteError{code, connection_ ? sqlite3_errmsg(connection_.get()) : sqlite3_errstr(code)};
}

SaveDatabase::Failure SaveDatabase::Execute(const std::string& sql) {
    char* message = nullptr;
    int code = sqlite3_exec(connection_.get(), sql.c_str(), nullptr, nullptr, &message);
    if (code == SQLITE_OK) return std::nullopt;
    // The message is copied into the error before sqlite3_free releases the original.
    engine::SqliteError error{code, message ? message : sqlite3_errstr(code)};
    sqlite3_free(message);
    return error;
}

SaveDatabase::Failure SaveDatabase::Prepare(const std::string& sql, engine::SqliteStatement& statement) {
    // A statement already prepared is reused and sql is ignored, so one holder must always be
    // passed with the same text.
    if (statement) return std::nullopt;
    sqlite3_stmt* raw = nullptr;
    int code = sqlite3_prepare_v3(connection_.get(), sql.c_str(), -1, SQLITE_PREPARE_PERSISTENT, &raw, nullptr);
    statement.reset(raw);
    return code == SQLITE_OK ? std::nullopt : ErrorOf(code);
}

SaveDatabase::Failure SaveDatabase::CreateTables() {
    std::string sql;
    // Names and value types are paired by index, so the two arrays must keep the same order.
    for (std::size_t i = 0; i < SaveTableCount; ++i) sql += TableDefinition(tableNames[i], tableValTypes[i]);
    return Execute(sql);
}

// Afterwards the file has no save tables; CreateTables must run before the next Read or Write.
SaveDatabase::Failure SaveDatabase::DropTables() {
    engine::Log::Error("清除存档");
    // Prepared statements would hold the dropped tables' schema.
    for (auto& statement : reads_) statement.reset();
    for (auto& statement : writes_) statement.reset();
    std::string sql;
    for (std::string_view table : tableNames) sql += fmt::format("drop table if exists \"{}\";\n", table);
    engine::Log::Warning(sql);
    return Execute(sql);
}

SaveDatabase::Failure SaveDatabase::TableExists(std::string_view table, bool& exists) {
    engine::SqliteStatement statement;
    Failure failure = Prepare("SELECT name FROM sqlite_master WHERE type='table' AND name=?1", statement);
    if (failure) return failure;
    sqlite3_bind_text(statement.get(), 1, table.data(), static_cast<int>(table.size()), SQLITE_TRANSIENT);
    int code = sqlite3_step(statement.get());
    if (code != SQLITE_ROW && code != SQLITE_DONE) return ErrorOf(code);
    // Set only on success; after a failure the caller's value is unchanged.
    exists = code == SQLITE_ROW && sqlite3_column_type(statement.get(), 0) != SQLITE_NULL;
    return std::nullopt;
}

// A name already in the new table keeps its value there. A failure rolls back and leaves the
// older table in place, so the next opening tries again.
void SaveDatabase::FoldLegacyDoubles() {
    bool exists = false;
    Failure failure = TableExists(LegacyDoubleTable, exists);
    if (!failure && !exists) return;
    if (!failure) failure = Begin();
    // Returns without Rollback, because no transaction has begun when the lookup or Begin fails.
    if (failure) {
        engine::Log::Error(failure->message);
        return;
    }
    // Copy and drop share one transaction, so the older table disappears only together with a
    // completed copy.
    failure = Execute(
        "INSERT INTO savesOfNewDouble(name,value) SELECT name,value FROM savesOfDouble WHERE NOT EXISTS  "
        "(SELECT 1 FROM savesOfNewDouble WHERE savesOfNewDouble.name = savesOfDouble.name); ");
    if (!failure) failure = Execute("drop table if exists \"savesOfDouble\";\n");
    if (!failure) failure = Commit();
    if (failure) {
        engine::Log::Error(failure->message);
        Rollback();
    }
}

SaveDatabase::Failure SaveDatabase::Read(SaveTable table, const std::string& name, SaveCell& value) {
    auto& statement = reads_[static_cast<std::size_t>(table)];
    Failure failure = Prepare(fmt::format("select value from {} where name = $name", TableName(table)), statement);
    if (failure) return failure;
    BindText(statement.get(), 1, name);
    int code = sqlite3_step(statement.get());
    // A missing row is a success with an empty cell, the same result as a stored null. The cell is
    // copied out before the reset, which ends the validity of the column's memory.
    value = code == SQLITE_ROW ? ColumnCell(statement.get(), 0) : SaveCell{};
    sqlite3_reset(statement.get());
    return code == SQLITE_ROW || code == SQLITE_DONE ? std::nullopt : ErrorOf(code);
}

SaveDatabase::Failure SaveDatabase::Write(SaveTable table, const std::string& name, const std::string& valueText) {
    auto& statement = writes_[static_cast<std::size_t>(table)];
    // A table name cannot be a bound parameter, so it is put into the text. Parameters number by
    // first appearance: $name is 1, @value is 2.
    Failure failure = Prepare(fmt::format("insert into {} (name,value) values ($name,@value) "
                                          "on conflict(name) do update set value = excluded.value;",
                                          TableName(table)),
                              statement);
    if (failure) return failure;
    BindText(statement.get(), 1, name);
    // Bound as text even for numbers; a column declared REAL converts "1.5" to the number 1.5 on
    // storing.
    BindText(statement.get(), 2, valueText);
    int code = sqlite3_step(statement.get());
    sqlite3_reset(statement.get());
    return code == SQLITE_DONE ? std::nullopt : ErrorOf(code);
}

SaveDatabase::Failure SaveDatabase::ForEachRow(std::string_view table, const RowAction& action) {
    engine::SqliteStatement statement;
    Failure failure = Prepare(fmt::format("SELECT * FROM {}", table), statement);
    if (failure) return failure;
    int code;
    // Columns 0 and 1 are name and value, in the order of TableDefinition. If a later step fails,
    // the action has already run for the earlier rows.
    while ((code = sqlite3_step(statement.get())) == SQLITE_ROW)
        action(ColumnText(statement.get(), 0), ColumnCell(statement.get(), 1));
    return code == SQLITE_DONE ? std::nullopt : ErrorOf(code);
}

SaveDatabase::Failure SaveDatabase::ScanTable(std::string_view table, std::size_t& rows) {
    engine::SqliteStatement statement;
    Failure failure = Prepare(fmt::format("SELECT * FROM {}", table), statement);
    if (failure) return failure;
    // Rows are stepped through instead of counted by SQL, so a table that cannot be read to its
    // end gives a failure. The count is then only partial.
    rows = 0;
    int code;
    while ((code = sqlite3_step(statement.get())) == SQLITE_ROW) ++rows;
    return code == SQLITE_DONE ? std::nullopt : ErrorOf(code);
}

SaveDatabase::Failure SaveDatabase::Begin() { return Execute("BEGIN TRANSACTION;"); }
SaveDatabase::Failure SaveDatabase::Commit() { return Execute("COMMIT;"); }
// The result is dropped: after some errors SQLite has already rolled back by itself, and this
// statement then fails without effect.
void SaveDatabase::Rollback() { Execute("ROLLBACK;"); }
// SQLite turns autocommit off between BEGIN and the closing COMMIT or ROLLBACK, so 0 means a
// transaction is open.
bool SaveDatabase::InTransaction() const { return sqlite3_get_autocommit(connection_.get()) == 0; }

}  // namespace Ridgefell
