#pragma once
// The legacy SQLite save store with a background writer. Saving only queues the write under a
// lock that the main thread never waits for; the writer wakes once per second and executes
// everything queued as one transaction. The connection, the queues and the writer are shared
// by every object of the class: at most one database is open through it at a time.

#include <cstdint>
#include <string>

#include "persistence/core/SaveCore.h"
#include "persistence/sqlite/SaveTables.h"

namespace Ridgefell {

class SaveCoreSqlite : public SaveCore, public SqliteTableNames {
public:
    static constexpr const char* __savesOfDoubleType = "REAL";

    std::string savefileName = "savefile_game.db";
    std::string savefileDeleteTag = "savefile_game_remove.txt";

    static SaveBytes MagicHead();
    static bool SavefileContainsHead() { return false; }
    std::string savefilePath() const;

    // Saves parked while no file was open are dropped: they do not land in this file.
    void Init(const std::string& savefileName, const std::string& password) override;
    // Stops the writer, writes what is still queued and closes the connection.
    void UnInit() override;
    SaveBytes GetSaveDataRaw() override;

    void SaveInt(const std::string& key, int value) override;
    void SaveFloat(const std::string& key, float value) override;
    void SaveDouble(const std::string& key, double value) override;
    void SaveLong(const std::string& key, std::int64_t value) override;
    void SaveString(const std::string& key, const std::string& value) override;

    int GetInt(const std::string& key, int defaultValue) override;
    float GetFloat(const std::string& key, float defaultValue) override;
    double GetDouble(const std::string& key, double defaultValue) override;
    std::int64_t GetLong(const std::string& key, std::int64_t defaultValue) override;
    std::string GetString(const std::string& key, const std::string& defaultValue) override;

    SaveBytes GetMagicHead() override { return MagicHead(); }
    bool RawSavefileContainsHead() override { return false; }
    // Writes what is queued, closes the connection and then calls `disposed`.
    void CloseAndDispose(DisposedCallback disposed) override;
    std::shared_ptr<SaveCoreCache> ConvertToCacheFormat() override;
    void ReOpenK7AndUnblockSave() override;
    void ClearDataInEditor() override;
    void ClearData() override;

    // Points the store at another file; an open database is first copied over the new path.
    void SwitchTo(const std::string& savefileName);

    // The one-time migration: checks that the five tables read whole, then copies them table by
    // table into the engine's settings store, flushing it after each, and closes the file.
    // False, after a logged error, when a table cannot be read (the settings store is then
    // untouched when the first pass found it) or a flush fails (what was not flushed stays
    // pending in the settings store).
    bool ReadAll();

    // True while a database is open through this class.
    static bool IsOpen();
};

}  // namespace Ridgefell
