#pragma once
// The in-memory save store: five maps by value kind, never written to a file. The facade makes
// one current while saving is blocked; the SQLite stores convert their tables into one.

#include <memory>

#include "persistence/core/SaveCore.h"
#include "persistence/core/SaveMaps.h"

namespace Ridgefell {

class SaveCoreCache : public SaveCore, public std::enable_shared_from_this<SaveCoreCache> {
public:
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

    SaveBytes GetMagicHead() override;
    bool RawSavefileContainsHead() override { return true; }
    // Holds no file: nothing to close, and the callback is not called.
    void CloseAndDispose(DisposedCallback) override {}
    std::shared_ptr<SaveCoreCache> ConvertToCacheFormat() override { return shared_from_this(); }
    void ReOpenK7AndUnblockSave() override {}
    void ClearDataInEditor() override {}
    void ClearData() override {}

    void ClearCurrentData();

private:
    SavesCache& Maps();

    std::unique_ptr<SavesCache> cache;
};

}  // namespace Ridgefell
