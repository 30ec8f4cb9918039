// The migration entry of the threaded SQLite store: the whole legacy file into the settings
// store, or nothing. A first pass reads every table through, so that a file that cannot be read
// whole changes nothing; the second copies the tables one by one straight into the settings
// store and flushes it after each, so the copy holds no more than one table's pending writes.

#include <array>
#include <chrono>
#include <fmt/format.h>
#include <iterator>

#include "persistence/core/SaveNumberText.h"
#include "persistence/sqlite/SaveCoreSqlite.h"
#include "persistence/sqlite/SqliteStoreParts.h"
#include "persistence/sqlite/SqliteWriteQueue.h"
#include "platform/engine/Log.h"
#include "platform/settings/SettingValue.h"
#include "platform/settings/SettingsStore.h"

namespace Ridgefell {
namespace {

// Converts one row into its settings-store entry; empty when the value does not convert.
using RowConversion = std::optional<engine::SettingValue> (*)(const SaveCell& cell);

struct LegacyTable {
    SaveTable table;
    const char* kindName;
    RowConversion convert;
};

template <typename T>
std::optional<engine::SettingValue> Setting(const std::optional<T>& value) {
    if (!value) return std::nullopt;
    return engine::SettingValue(*value);
}

// The order decides which table wins for a name that several tables hold as text.
const LegacyTable kMigrationOrder[] = {
    {SaveTable::NewDouble, "double",
     [](const SaveCell& cell) -> std::optional<engine::SettingValue> {
         auto value = CellToDouble(cell);
         return value ? Setting(std::optional(SaveNumberText::CultureDouble(*value))) : std::nullopt;
     }},
    {SaveTable::Int, "int", [](const SaveCell& cell) { return Setting(CellToInt(cell)); }},
    {SaveTable::String, "string", [](const SaveCell& cell) { return Setting(CellToString(cell)); }},
    {SaveTable::Long, "long",
     [](const SaveCell& cell) -> std::optional<engine::SettingValue> {
         auto value = CellToLong(cell);
         return value ? Setting(std::optional(SaveNumberText::CultureLong(*value))) : std::nullopt;
     }},
    {SaveTable::Float, "float", [](const SaveCell& cell) { return Setting(CellToFloat(cell)); }},
};

// Row counts by position in the migration order.
using RowCounts = std::array<std::size_t, std::size(kMigrationOrder)>;

void Apply(engine::SettingsStore& settings, const std::string& name, const engine::SettingValue& value) {
    if (const int* number = std::get_if<int>(&value)) settings.SetInt(name, *number);
    else if (const float* real = std::get_if<float>(&value)) settings.SetFloat(name, *real);
    else settings.SetString(name, std::get<std::string>(value));
}

void LogUnreadable(std::string_view table, const engine::SqliteError& failure) {
    engine::Log::Error(fmt::format("Cannot read the legacy table {}: {}", table, failure.message));
}

// The first pass: every table reads whole, and the older double table is gone.
bool ReadsWhole(SaveDatabase& database, RowCounts& rows) {
    bool legacyLeft = false;
    if (auto failure = database.TableExists(LegacyDoubleTable, legacyLeft)) {
        engine::Log::Error("Cannot inspect the legacy save: " + failure->message);
        return false;
    }
    if (legacyLeft) {
        engine::Log::Error("The legacy double table could not be folded into savesOfNewDouble");
        return false;
    }
    for (std::size_t i = 0; i < std::size(kMigrationOrder); ++i) {
        const std::string_view table = TableName(kMigrationOrder[i].table);
        if (auto failure = database.ScanTable(table, rows[i])) {
            LogUnreadable(table, *failure);
            return false;
        }
    }
    return true;
}

// One table of the migration: every row that converts set in the settings store, one that does
// not logged and skipped; then the settings store is flushed. False when the table cannot be
// read or the flush fails.
bool ReadData(SaveDatabase& database, const LegacyTable& legacy, std::size_t expectedRows,
              engine::SettingsStore& settings) {
    auto started = std::chrono::steady_clock::now();
    settings.Reserve(expectedRows);
    std::size_t rows = 0;
    auto failure = database.ForEachRow(TableName(legacy.table), [&](const std::string& name, const SaveCell& cell) {
        ++rows;
        if (auto value = legacy.convert(cell)) Apply(settings, name, *value);
        else SqliteStoreParts::LogRowThatDoesNotConvert(legacy.kindName, name);
    });
    if (failure) {
        LogUnreadable(TableName(legacy.table), *failure);
        return false;
    }
    auto elapsed = std::chrono::duration_cast<std::chrono::milliseconds>(std::chrono::steady_clock::now() - started);
    engine::Log::Info(fmt::format("读取{}   ${}行 耗时: {}ms", legacy.kindName, rows, elapsed.count()));
    if (settings.Save()) return true;
    engine::Log::Error(fmt::format("The settings store could not be flushed after the legacy table {}",
                                   TableName(legacy.table)));
    return false;
}

}  // namespace

bool SaveCoreSqlite::ReadAll() {
    engine::SettingsStore& settings = engine::SettingsStore::Player();
    bool complete = false;
    if (!SqliteWriteQueue::Shared().WithConnection([&](SaveDatabase& database) {
            RowCounts rows{};
            complete = ReadsWhole(database, rows);
            for (std::size_t i = 0; complete && i < rows.size(); ++i)
                complete = ReadData(database, kMigrationOrder[i], rows[i], settings);
        })) {
        engine::Log::Error("数据库已经关闭, 无法读取旧存档");
        return false;
    }
    if (!complete) return false;
    CloseAndDispose(nullptr);
    return true;
}

}  // namespace Ridgefell
