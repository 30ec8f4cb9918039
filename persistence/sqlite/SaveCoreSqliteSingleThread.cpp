/*
 * Executes saves and reads directly on the calling thread, against a connection that belongs to
 * this object alone. Typed saves turn their value into text and meet in SaveValue; typed reads
 * hand the connection to SqliteStoreParts::ReadSaved. Init, SwitchTo and ReOpenK7AndUnblockSave
 * install a connection and CloseAndDispose drops it, so a null connection means closed. Nothing
 * here takes a lock, so calls from several threads need ordering by the caller.
 */
#include "persistence/sqlite/SaveCoreSqliteSingleThread.h"

#include "persistence/core/MagicHeads.h"
#include "persistence/core/SaveErrors.h"
#include "persistence/sqlite/SqliteStoreParts.h"
#include "platform/engine/Log.h"

namespace Ridgefell {

SaveBytes SaveCoreSqliteSingleThread::MagicHead() { return MagicHeads::Bytes(MagicHeads::Sqlite); }

std::string SaveCoreSqliteSingleThread::savefilePath() const {
    return SqliteStoreParts::PersistentPath(savefileName);
}

// The password is not used, and there is no writer to start, so opening the file is all that is
// needed.
void SaveCoreSqliteSingleThread::Init(const std::string& fileName, const std::string&) { SwitchTo(fileName); }

void SaveCoreSqliteSingleThread::SwitchTo(const std::string& fileName) {
    std::string newPath = SqliteStoreParts::PersistentPath(fileName);
    if (connection) {
        // The path has to be copied before the reset destroys the object that holds it. The reset
        // then closes the old file before it is copied.
        std::string oldPath = connection->path();
        connection.reset();
        SqliteStoreParts::CopyDatabaseFile(oldPath, newPath);
    }
    savefileName = fileName;
    // Null when the file cannot be opened; later saves are then logged and dropped until another
    // open succeeds.
    connection = SaveDatabase::Open(newPath);
}

// No flush is needed first: a save has already been executed against the file when SaveValue
// returns.
SaveBytes SaveCoreSqliteSingleThread::GetSaveDataRaw() { return SqliteStoreParts::ReadRawFile(savefilePath()); }

// Both failures end in the log and the caller gets no sign of them. While the store is closed the
// value is dropped, not kept for a later opening.
void SaveCoreSqliteSingleThread::SaveValue(SaveTable table, const std::string& key, const std::string& valueText) {
    if (!connection) {
        engine::Log::Error("临时存储, 数据库还未开启");
        return;
    }
    if (auto failure = connection->Write(table, key, valueText))
        engine::Log::Error("Cannot save " + key + " into " + std::string(TableName(table)) + ": " + failure->message);
}

void SaveCoreSqliteSingleThread::SaveInt(const std::string& key, int value) {
    SaveValue(SaveTable::Int, key, SaveValueText(value));
}
void SaveCoreSqliteSingleThread::SaveFloat(const std::string& key, float value) {
    SaveValue(SaveTable::Float, key, SaveValueText(value));
}
void SaveCoreSqliteSingleThread::SaveDouble(const std::string& key, double value) {
    SaveValue(SaveTable::NewDouble, key, SaveValueText(value));
}
void SaveCoreSqliteSingleThread::SaveLong(const std::string& key, std::int64_t value) {
    SaveValue(SaveTable::Long, key, SaveValueText(value));
}
void SaveCoreSqliteSingleThread::SaveString(const std::string& key, const std::string& value) {
    SaveValue(SaveTable::String, key, value);
}

int SaveCoreSqliteSingleThread::GetInt(const std::string& key, int defaultValue) {
    // The pointer is null while the store is closed, and ReadSaved is called all the same.
    return SqliteStoreParts::ReadSaved(connection.get(), SaveTable::Int, key, defaultValue);
}
float SaveCoreSqliteSingleThread::GetFloat(const std::string& key, float defaultValue) {
    return SqliteStoreParts::ReadSaved(connection.get(), SaveTable::Float, key, defaultValue);
}
double SaveCoreSqliteSingleThread::GetDouble(const std::string& key, double defaultValue) {
    return SqliteStoreParts::ReadSaved(connection.get(), SaveTable::NewDouble, key, defaultValue);
}
std::int64_t SaveCoreSqliteSingleThread::GetLong(const std::string& key, std::int64_t defaultValue) {
    return SqliteStoreParts::ReadSaved(connection.get(), SaveTable::Long, key, defaultValue);
}
std::string SaveCoreSqliteSingleThread::GetString(const std::string& key, const std::string& defaultValue) {
    return SqliteStoreParts::ReadSaved(connection.get(), SaveTable::String, key, defaultValue);
}

void SaveCoreSqliteSingleThread::CloseAndDispose(DisposedCallback disposed) {
    // The handle must be taken before the reset, and serves the callback only as an identity since
    // the connection is closed by then. With nothing open it is null, and the callback still runs.
    const void* closed = connection ? connection->handle() : nullptr;
    connection.reset();
    if (disposed) disposed(closed, DisposedEventArgs{});
}

std::shared_ptr<SaveCoreCache> SaveCoreSqliteSingleThread::ConvertToCacheFormat() {
    if (!connection) throw SaveStoreNotReadyError("SaveCoreSqliteSingleThread has no open database to convert");
    auto cache = SqliteStoreParts::ConvertToCache(*connection);
    if (!cache) throw SaveStoreError("SaveCoreSqliteSingleThread could not read its tables");
    return cache;
}

void SaveCoreSqliteSingleThread::ReOpenK7AndUnblockSave() {
    // Without this reset the assignment would open the second connection before closing the first
    // one.
    connection.reset();
    connection = SaveDatabase::Open(savefilePath());
}

// Leaves the tables alone and only writes the tag file; ClearData is the call that acts on the
// open database.
void SaveCoreSqliteSingleThread::ClearDataInEditor() { SqliteStoreParts::WriteDeleteTag(savefileDeleteTag); }

void SaveCoreSqliteSingleThread::ClearData() {
    if (connection) SqliteStoreParts::ClearTables(*connection);
    else engine::Log::Error("数据库已经关闭: ClearData");
}

}  // namespace Ridgefell
