#pragma once
// The SQLite save store without a writer: every save is executed at once on the caller's
// thread. Same file format and tables as SaveCoreSqlite; its connection is its own.

#include <cstdint>
#include <memory>
#include <string>

#include "persistence/core/SaveCore.h"
#include "persistence/sqlite/SaveDatabase.h"

namespace Ridgefell {

class SaveCoreSqliteSingleThread : public SaveCore, public SqliteTableNames {
public:

    std::string savefileName = "savefile_game.db";
    std::string savefileDeleteTag = "savefile_game_remove.txt";

    static SaveBytes MagicHead();
    static bool SavefileContainsHead() { return false; }
    std::string savefilePath() const;

    void Init(const std::string& savefileName, const std::string& password) override;
    void UnInit() override {}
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
    void CloseAndDispose(DisposedCallback disposed) override;
    std::shared_ptr<SaveCoreCache> ConvertToCacheFormat() override;
    void ReOpenK7AndUnblockSave() override;
    void ClearDataInEditor() override;
    void ClearData() override;

    // Points the store at another file; an open database is first copied over the new path.
    void SwitchTo(const std::string& savefileName);

private:
    void SaveValue(SaveTable table, const std::string& key, const std::string& valueText);

    std::unique_ptr<SaveDatabase> connection;
};

}  // namespace Ridgefell
