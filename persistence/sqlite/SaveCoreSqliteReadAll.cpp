// The migration entry of the threaded SQLite store: the whole legacy file into the settings
// store, or nothing.

#include <chrono>
#include <fmt/format.h>
#include <vector>

#include "persistence/core/SaveNumberText.h"
#include "persistence/sqlite/SaveCoreSqlite.h"
#include "persistence/sqlite/SqliteStoreParts.h"
#include "persistence/sqlite/SqliteWriteQueue.h"
#include "platform/engine/Log.h"
#include "platform/settings/SettingValue.h"
#include "platform/settings/SettingsStore.h"

namespace Ridgefell {
namespace {

struct StagedSetting {
    std::string name;
    engine::SettingValue value;
};

// Converts one row into its settings-store entry; empty when the value does not convert.
using RowConversion = std::optional<engine::SettingValue> (*)(const SaveCell& cell);

// One table of the migration: every row converted and staged; a row that does not convert is
// logged and skipped. False when the table cannot be read.
bool ReadData(SaveDatabase& database, SaveTable table, const char* kindName, RowConversion convert,
              std::vector<StagedSetting>& staged) {
    auto started = std::chrono::steady_clock::now();
    std::size_t rows = 0;
    auto failure = database.ForEachRow(TableName(table), [&](const std::string& name, const SaveCell& cell) {
        ++rows;
        if (auto value = convert(cell)) staged.push_back({name, std::move(*value)});
        else SqliteStoreParts::LogRowThatDoesNotConvert(kindName, name);
    });
    if (failure) {
        engine::Log::Error(fmt::format("Cannot read the legacy table {}: {}", TableName(table), failure->message));
        return false;
    }
    auto elapsed = std::chrono::duration_cast<std::chrono::milliseconds>(std::chrono::steady_clock::now() - started);
    engine::Log::Info(fmt::format("读取{}   ${}行 耗时: {}ms", kindName, rows, elapsed.count()));
    return true;
}

template <typename T>
std::optional<engine::SettingValue> Setting(const std::optional<T>& value) {
    if (!value) return std::nullopt;
    return engine::SettingValue(*value);
}

bool ReadTables(SaveDatabase& database, std::vector<StagedSetting>& staged) {
    bool legacyLeft = false;
    if (auto failure = database.TableExists(LegacyDoubleTable, legacyLeft)) {
        engine::Log::Error("Cannot inspect the legacy save: " + failure->message);
        return false;
    }
    if (legacyLeft) {
        engine::Log::Error("The legacy double table could not be folded into savesOfNewDouble");
        return false;
    }
    // The order decides which table wins for a name that several tables hold as text.
    return ReadData(database, SaveTable::NewDouble, "double",
                    [](const SaveCell& cell) -> std::optional<engine::SettingValue> {
                        auto value = CellToDouble(cell);
                        return value ? Setting(std::optional(SaveNumberText::CultureDouble(*value))) : std::nullopt;
                    },
                    staged) &&
           ReadData(database, SaveTable::Int, "int",
                    [](const SaveCell& cell) { return Setting(CellToInt(cell)); }, staged) &&
           ReadData(database, SaveTable::String, "string",
                    [](const SaveCell& cell) { return Setting(CellToString(cell)); }, staged) &&
           ReadData(database, SaveTable::Long, "long",
                    [](const SaveCell& cell) -> std::optional<engine::SettingValue> {
                        auto value = CellToLong(cell);
                        return value ? Setting(std::optional(SaveNumberText::CultureLong(*value))) : std::nullopt;
                    },
                    staged) &&
           ReadData(database, SaveTable::Float, "float",
                    [](const SaveCell& cell) { return Setting(CellToFloat(cell)); }, staged);
}

}  // namespace

bool SaveCoreSqlite::ReadAll() {
    std::vector<StagedSetting> staged;
    bool complete = false;
    if (!SqliteWriteQueue::Shared().WithConnection(
            [&](SaveDatabase& database) { complete = ReadTables(database, staged); })) {
        engine::Log::Error("数据库已经关闭, 无法读取旧存档");
        return false;
    }
    if (!complete) return false;

    engine::SettingsStore& settings = engine::SettingsStore::Player();
    for (const StagedSetting& entry : staged) {
        if (const int* number = std::get_if<int>(&entry.value)) settings.SetInt(entry.name, *number);
        else if (const float* real = std::get_if<float>(&entry.value)) settings.SetFloat(entry.name, *real);
        else settings.SetString(entry.name, std::get<std::string>(entry.value));
    }
    CloseAndDispose(nullptr);
    return true;
}

}  // namespace Ridgefell
