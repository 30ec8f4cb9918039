#pragma once
// What both SQLite save stores do alike: typed reads, the conversion into a cache store, the
// editor's deletion tag and the raw file.

#include <memory>
#include <string>

#include "persistence/cache/SaveCoreCache.h"
#include "persistence/sqlite/SaveDatabase.h"

namespace Ridgefell::SqliteStoreParts {

inline constexpr std::string_view DefaultSavefileName = "savefile_game.db";
inline constexpr std::string_view DefaultDeleteTagName = "savefile_game_remove.txt";

// The persistent-data folder joined with a file name.
std::string PersistentPath(const std::string& fileName);

// The value under the key in the kind's table converted to T; the default when there is no
// row, the value is null or does not convert, or no database is open.
template <typename T>
T ReadSaved(SaveDatabase* database, SaveTable table, const std::string& key, const T& defaultValue);

// The error for a stored row whose value does not convert to its table's kind ("int", "float",
// "long", "string", "double"); the row is skipped.
void LogRowThatDoesNotConvert(std::string_view kindName, const std::string& name);

// Every row of the five tables copied into a new, initialised cache store; a row that does not
// convert is logged and skipped. Null, after a logged error, when a table cannot be read.
std::shared_ptr<SaveCoreCache> ConvertToCache(SaveDatabase& database);

// Empties every table; the file stays open.
void ClearTables(SaveDatabase& database);

// Writes the editor's deletion tag "1" beside the save.
void WriteDeleteTag(const std::string& tagFileName);

SaveBytes ReadRawFile(const std::string& path);

// Copies a closed database over another path (replacing it); nothing when the source is
// missing or the paths are equal.
void CopyDatabaseFile(const std::string& from, const std::string& to);

}  // namespace Ridgefell::SqliteStoreParts
