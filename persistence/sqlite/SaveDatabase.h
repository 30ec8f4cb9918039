#pragma once
// One open SQLite save file: its five tables, the fold of the older double table, and the
// prepared reads and writes of a value. Not locked: its owner serialises every use.

#include <array>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <string_view>

#include "persistence/sqlite/SaveCell.h"
#include "persistence/sqlite/SaveTables.h"
#include "platform/settings/SqliteHandles.h"

namespace Ridgefell {

class SaveDatabase {
public:
    using Failure = std::optional<engine::SqliteError>;
    using RowAction = std::function<void(const std::string& name, const SaveCell& value)>;

    // Opens or creates the file, creates the missing tables and folds the older double table.
    // Null, after a logged error, when the file cannot be opened or its tables not created.
    static std::unique_ptr<SaveDatabase> Open(const std::string& path);
    // The statement that creates one table of the format when it is missing.
    static std::string TableDefinition(std::string_view table, std::string_view valueType);

    const std::string& path() const { return path_; }
    const void* handle() const { return connection_.get(); }

    // The value of the row with that name; monostate when there is none.
    Failure Read(SaveTable table, const std::string& name, SaveCell& value);
    // Inserts the row, or sets the value of the row with that name.
    Failure Write(SaveTable table, const std::string& name, const std::string& valueText);
    // Every row of a table in stored order.
    Failure ForEachRow(std::string_view table, const RowAction& action);
    // Steps through every row of a table without reading the values: whether it reads whole,
    // and how many rows it has.
    Failure ScanTable(std::string_view table, std::size_t& rows);
    Failure TableExists(std::string_view table, bool& exists);

    Failure CreateTables();
    Failure DropTables();

    Failure Begin();
    Failure Commit();
    void Rollback();
    // True between Begin and Commit, unless SQLite ended the transaction itself (after a
    // disk-full or I/O error).
    bool InTransaction() const;

private:
    explicit SaveDatabase(std::string path) : path_(std::move(path)) {}

    Failure Connect();
    Failure Execute(const std::string& sql);
    Failure Prepare(const std::string& sql, engine::SqliteStatement& statement);
    Failure ErrorOf(int code) const;
    void FoldLegacyDoubles();

    std::string path_;
    engine::SqliteConnection connection_;
    std::array<engine::SqliteStatement, SaveTableCount> reads_;
    std::array<engine::SqliteStatement, SaveTableCount> writes_;
};

}  // namespace Ridgefell
