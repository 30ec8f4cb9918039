/*
 * Puts the save-store interface on top of one shared SqliteWriteQueue that holds the open
 * database. A save turns its value into text and queues it for the table of its type, while a read
 * borrows the connection through WithConnection. Operations that need the queued writes in the
 * file first use WithDrainedConnection instead. An object itself holds only file names, so
 * switching or closing through one object affects the others too.
 */
#include "persistence/sqlite/SaveCoreSqlite.h"

#include <cmath>

#include "foundations/hooks/ServiceHooks.h"
#include "persistence/core/MagicHeads.h"
#include "persistence/core/SaveErrors.h"
#include "persistence/sqlite/SqliteStoreParts.h"
#include "persistence/sqlite/SqliteWriteQueue.h"
#include "platform/engine/Log.h"

namespace Ridgefell {
namespace {

SqliteWriteQueue& Queue() { return SqliteWriteQueue::Shared(); }

// Infinite and not-a-number values cannot be read back from the numeric tables: they are
// refused and reported.
template <typename T>
bool Refused(const std::string& key, T value, const char* kind) {
    const char* reason = nullptr;
    if (std::isinf(value)) reason = value < 0 ? "IsNegativeInfinity" : "IsPositiveInfinity";
    else if (std::isnan(value)) reason = "IsNAN";
    if (!reason) return false;
    // Kind and reason join into one word: a float of minus infinity is logged as
    // "floatIsNegativeInfinity". Returning true tells the caller not to queue the value.
    ServiceHooks::LogEvent("SqliteError", key, std::string(kind) + reason);
    return true;
}

template <typename T>
T Read(SaveTable table, const std::string& key, const T& defaultValue) {
    T result = defaultValue;
    // The callback runs only while a database is open. Otherwise ReadSaved is called with a null
    // database, so the closed case is also decided there.
    bool open = Queue().WithConnection(
        [&](SaveDatabase& database) { result = SqliteStoreParts::ReadSaved(&database, table, key, defaultValue); });
    return open ? result : SqliteStoreParts::ReadSaved<T>(nullptr, table, key, defaultValue);
}

void LogClosed(const char* operation) {
    engine::Log::Error(std::string("数据库已经关闭: ") + operation);
}

}  // namespace

SaveBytes SaveCoreSqlite::MagicHead() { return MagicHeads::Bytes(MagicHeads::Sqlite); }

std::string SaveCoreSqlite::savefilePath() const { return SqliteStoreParts::PersistentPath(savefileName); }

bool SaveCoreSqlite::IsOpen() { return Queue().IsOpen(); }

void SaveCoreSqlite::Init(const std::string& fileName, const std::string&) {
    // Saves parked while nothing was open belong to no file; an open file's queue is written
    // into it before it closes.
    if (!Queue().IsOpen()) Queue().DiscardParked();
    SwitchTo(fileName);
    Queue().StartWriter();
}

void SaveCoreSqlite::SwitchTo(const std::string& fileName) {
    std::string newPath = SqliteStoreParts::PersistentPath(fileName);
    std::string oldPath;
    // The path is copied out while the connection is borrowed; it stays empty when nothing is
    // open, and then there is nothing to copy.
    Queue().WithConnection([&](SaveDatabase& database) { oldPath = database.path(); });
    if (!oldPath.empty()) {
        // Closing comes before copying, so that writes still queued reach the old file and are
        // part of the copy.
        Queue().Replace(nullptr);
        SqliteStoreParts::CopyDatabaseFile(oldPath, newPath);
    }
    savefileName = fileName;
    // Open gives null when the file cannot be opened. The store is then left closed, although
    // savefileName already names the new file.
    Queue().Replace(SaveDatabase::Open(newPath));
}

void SaveCoreSqlite::UnInit() {
    Queue().StopWriter();
    Queue().Replace(nullptr);
    engine::Log::Error("线程已结束");
}

SaveBytes SaveCoreSqlite::GetSaveDataRaw() {
    SaveBytes bytes;
    // With a database open, the file is read inside the drained call, so the bytes include what
    // was queued. With none open, the file is read as it lies on disk.
    if (!Queue().WithDrainedConnection([&](SaveDatabase&) { bytes = SqliteStoreParts::ReadRawFile(savefilePath()); }))
        bytes = SqliteStoreParts::ReadRawFile(savefilePath());
    return bytes;
}

void SaveCoreSqlite::SaveInt(const std::string& key, int value) {
    Queue().Enqueue({SaveTable::Int, key, SaveValueText(value)});
}

void SaveCoreSqlite::SaveFloat(const std::string& key, float value) {
    if (!Refused(key, value, "float")) Queue().Enqueue({SaveTable::Float, key, SaveValueText(value)});
}

void SaveCoreSqlite::SaveDouble(const std::string& key, double value) {
    // Doubles go to the newer table; SaveDatabase::Open moves the rows of the older one there.
    if (!Refused(key, value, "double")) Queue().Enqueue({SaveTable::NewDouble, key, SaveValueText(value)});
}

void SaveCoreSqlite::SaveLong(const std::string& key, std::int64_t value) {
    Queue().Enqueue({SaveTable::Long, key, SaveValueText(value)});
}

void SaveCoreSqlite::SaveString(const std::string& key, const std::string& value) {
    Queue().Enqueue({SaveTable::String, key, value});
}

int SaveCoreSqlite::GetInt(const std::string& key, int defaultValue) { return Read(SaveTable::Int, key, defaultValue); }
float SaveCoreSqlite::GetFloat(const std::string& key, float defaultValue) {
    return Read(SaveTable::Float, key, defaultValue);
}
double SaveCoreSqlite::GetDouble(const std::string& key, double defaultValue) {
    return Read(SaveTable::NewDouble, key, defaultValue);
}
std::int64_t SaveCoreSqlite::GetLong(const std::string& key, std::int64_t defaultValue) {
    return Read(SaveTable::Long, key, defaultValue);
}
std::string SaveCoreSqlite::GetString(const std::string& key, const std::string& defaultValue) {
    return Read(SaveTable::String, key, defaultValue);
}

void SaveCoreSqlite::CloseAndDispose(DisposedCallback disposed) {
    // The writer keeps running, unlike after UnInit. The pointer only identifies the connection
    // for the callback, which runs when that connection is already closed.
    const void* closed = Queue().Replace(nullptr);
    if (disposed) disposed(closed, DisposedEventArgs{});
}

std::shared_ptr<SaveCoreCache> SaveCoreSqlite::ConvertToCacheFormat() {
    std::shared_ptr<SaveCoreCache> cache;
    // Two failures are told apart: no open database raises SaveStoreNotReadyError, while an open
    // one whose tables give no cache raises SaveStoreError.
    if (!Queue().WithDrainedConnection([&](SaveDatabase& database) { cache = SqliteStoreParts::ConvertToCache(database); })) {
        LogClosed("ConvertToCacheFormat");
        throw SaveStoreNotReadyError("SaveCoreSqlite has no open database to convert");
    }
    if (!cache) throw SaveStoreError("SaveCoreSqlite could not read its tables");
    return cache;
}

void SaveCoreSqlite::ReOpenK7AndUnblockSave() {
    Queue().Replace(SaveDatabase::Open(savefilePath()));
    // Writes queued from here on need a writer even when UnInit ended the last one.
    if (!Queue().WriterRunning()) Queue().StartWriter();
}

// Only writes the tag file; the tables stay as they are.
void SaveCoreSqlite::ClearDataInEditor() { SqliteStoreParts::WriteDeleteTag(savefileDeleteTag); }

void SaveCoreSqlite::ClearData() {
    // Draining first keeps a write queued before the clear from bringing its value back
    // afterwards.
    if (!Queue().WithDrainedConnection(SqliteStoreParts::ClearTables)) LogClosed("ClearData");
}

}  // namespace Ridgefell
