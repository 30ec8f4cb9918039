#pragma once
// The save store of normal play: every value lives in the engine's player settings store,
// which is flushed after every write. Longs and doubles are kept as text in the current
// culture. It holds no file of its own, so the file operations are not offered.

#include <cstdint>
#include <string>

#include "persistence/core/SaveCore.h"

namespace Ridgefell {

class SaveCorePrefs : public SaveCore {
public:
    void Init(const std::string&, const std::string&) override {}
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
    bool RawSavefileContainsHead() override { return false; }
    void CloseAndDispose(DisposedCallback disposed) override;
    std::shared_ptr<SaveCoreCache> ConvertToCacheFormat() override;
    void ReOpenK7AndUnblockSave() override;
    void ClearDataInEditor() override {}
    void ClearData() override {}

    void ClearCurrentData();
};

}  // namespace Ridgefell
