/*
 * Reads typed values out of a SQLite save, turns a whole save into a cache store and handles the
 * files around it. A single read goes through SaveDatabase::Read into a SaveCell, and the
 * requested C++ type then picks the conversion. The bulk conversion hands each row to the same
 * cell functions. Failed reads are logged and come back as the default value, a null cache or
 * empty bytes. Nothing here takes a lock, so the caller must already have sole use of the
 * database.
 */
#include "persistence/sqlite/SqliteStoreParts.h"

#include <filesystem>
#include <fmt/format.h>
#include <system_error>

#include "platform/engine/Application.h"
#include "platform/engine/Log.h"
#include "platform/io/AtomicFile.h"
#include "platform/io/WholeFile.h"

namespace Ridgefell::SqliteStoreParts {
namespace {

// Declared without a body, so a type lacking a specialisation below cannot build instead of
// falling into some general conversion.
template <typename T>
std::optional<T> Convert(const SaveCell& cell);
template <>
std::optional<int> Convert(const SaveCell& cell) { return CellToInt(cell); }
template <>
std::optional<float> Convert(const SaveCell& cell) { return CellToFloat(cell); }
template <>
std::optional<double> Convert(const SaveCell& cell) { return CellToDouble(cell); }
template <>
std::optional<std::int64_t> Convert(const SaveCell& cell) { return CellToLong(cell); }
template <>
std::optional<std::string> Convert(const SaveCell& cell) { return CellToString(cell); }

}  // namespace

// An absolute file name would replace the folder, as the path operator does, so callers pass a
// relative one.
std::string PersistentPath(const std::string& fileName) {
    return (std::filesystem::path(engine::Application::persistentDataPath()) / fileName).string();
}

// A key without a row gives the default silently; a closed database, a failed read and a value
// that does not convert are logged first.
template <typename T>
T ReadSaved(SaveDatabase* database, SaveTable table, const std::string& key, const T& defaultValue) {
    if (!database) {
        engine::Log::Error("数据库已经关闭, 将返回默认值");
        return defaultValue;
    }
    SaveCell cell;
    if (auto failure = database->Read(table, key, cell)) {
        engine::Log::Error(fmt::format("Cannot read {} from {}: {}", key, TableName(table), failure->message));
        return defaultValue;
    }
    // Leaves before the conversion, so a key that was never saved is not reported as one that does
    // not convert.
    if (std::holds_alternative<std::monostate>(cell)) return defaultValue;
    std::optional<T> value = Convert<T>(cell);
    if (!value) engine::Log::Error(fmt::format("The stored value of {} in {} does not convert", key, TableName(table)));
    return value.value_or(defaultValue);
}

// The template body is visible only in this source, so other sources can link just these five
// types. A new type needs a line here and a Convert specialisation.
template int ReadSaved(SaveDatabase*, SaveTable, const std::string&, const int&);
template float ReadSaved(SaveDatabase*, SaveTable, const std::string&, const float&);
template double ReadSaved(SaveDatabase*, SaveTable, const std::string&, const double&);
template std::int64_t ReadSaved(SaveDatabase*, SaveTable, const std::string&, const std::int64_t&);
template std::string ReadSaved(SaveDatabase*, SaveTable, const std::string&, const std::string&);

void LogRowThatDoesNotConvert(std::string_view kindName, const std::string& name) {
    engine::Log::Error(fmt::format("读取{}出错, name = {}", kindName, name));
}

// The first table that cannot be read stops the copying: later calls of the lambda return at once,
// and the partly filled cache is dropped for null.
std::shared_ptr<SaveCoreCache> ConvertToCache(SaveDatabase& database) {
    auto cache = std::make_shared<SaveCoreCache>();
    cache->Init("", "");
    bool read = true;
    // Each table's rows through the cache's typed save of that kind.
    auto copy = [&](SaveTable table, std::string_view kindName, auto convert, auto save) {
        if (!read) return;
        auto failure = database.ForEachRow(TableName(table), [&](const std::string& name, const SaveCell& cell) {
            if (auto value = convert(cell)) ((*cache).*save)(name, *value);
            else LogRowThatDoesNotConvert(kindName, name);
        });
        if (failure) {
            engine::Log::Error(fmt::format("Cannot read {}: {}", TableName(table), failure->message));
            read = false;
        }
    };
    // Each call must pair a table with the conversion and the save of its own kind, since C++
    // converts between number types implicitly and may accept a mixed pair.
    copy(SaveTable::Int, "int", CellToInt, &SaveCoreCache::SaveInt);
    copy(SaveTable::Float, "float", CellToFloat, &SaveCoreCache::SaveFloat);
    copy(SaveTable::Long, "long", CellToLong, &SaveCoreCache::SaveLong);
    copy(SaveTable::String, "string", CellToString, &SaveCoreCache::SaveString);
    copy(SaveTable::NewDouble, "double", CellToDouble, &SaveCoreCache::SaveDouble);
    return read ? cache : nullptr;
}

// The tables are created again only when dropping them succeeded; the one message covers a failure
// of either step.
void ClearTables(SaveDatabase& database) {
    auto failure = database.DropTables();
    if (!failure) failure = database.CreateTables();
    if (failure) engine::Log::Error("Cannot clear the save database: " + failure->message);
}

void WriteDeleteTag(const std::string& tagFileName) {
    engine::AtomicFile::TryWrite(PersistentPath(tagFileName), "1");
    engine::Log::Error(fmt::format("存档将在 Editor 接下来的{}次运行游戏时删除", 1));
}

// Empty bytes mean an empty file or a failed read, which only the log tells apart. Exceptions
// other than std::system_error pass to the caller.
SaveBytes ReadRawFile(const std::string& path) {
    try {
        const std::string raw = engine::WholeFile::Read(path, engine::FileKind::Save);
        return SaveBytes(raw.begin(), raw.end());
    } catch (const std::system_error& error) {
        engine::Log::Error(std::string("Cannot read the save file: ") + error.what());
        return {};
    }
}

void CopyDatabaseFile(const std::string& from, const std::string& to) {
    std::error_code error;
    if (from == to || !std::filesystem::exists(from, error)) return;
    // A journal left beside the target belongs to the file being replaced.
    std::filesystem::remove(to + "-journal", error);
    // A successful copy clears the error code, so a journal that could not be removed is not
    // logged as a failed copy.
    std::filesystem::copy_file(from, to, std::filesystem::copy_options::overwrite_existing, error);
    if (error) engine::Log::Error("Cannot copy " + from + " to " + to + ": " + error.message());
}

}  // namespace Ridgefell::SqliteStoreParts
