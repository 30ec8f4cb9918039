#pragma once
// The single-file save store: five maps in memory, written after every save as one encrypted
// JSON file in the persistent-data folder: the head "K7Save.V004DATA:" and then the JSON body
// under AES-256-ECB (PKCS#7) with the SHA-256 of password and salt as key.

#include <cstdint>
#include <memory>
#include <string>

#include "persistence/core/SaveCore.h"
#include "persistence/core/SaveMaps.h"

namespace Ridgefell {

// The key material of the JSON store, settable per store; these are the shipped defaults.
struct SaveCoreJsonSettings {
    std::string defaultPassword = "vellum.kortax.nibs_fold";
    std::string salt = "_grit.knotbook";
};

class SaveCoreJson : public SaveCore {
public:
    explicit SaveCoreJson(SaveCoreJsonSettings settings = {});

    std::string defaultPassword;
    std::string password;
    std::string salt;
    SaveBytes aesKey;
    std::string savefileName = "savefile_brindlemoor.dat";

    static bool SavefileContainsHead() { return true; }

    // Loads the file when there is one. A file that does not load (damaged, or written under
    // another password: the two look alike) stays as it is; Init then raises
    // SaveFileNotLoadedError, the maps hold the records read before the failure, and every save
    // raises SaveStoreNotReadyError until an Init succeeds.
    void Init(const std::string& savefileName, const std::string& password) override;
    void UnInit() override {}
    SaveBytes GetSaveDataRaw() override;

    // Each writes the whole file; a failed write raises std::system_error with the new value
    // in memory. Infinite and not-a-number values are refused with a log entry. Keys and texts
    // are kept as valid UTF-8: invalid bytes become U+FFFD.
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
    // Holds the file only while writing it: calls `disposed` at once.
    void CloseAndDispose(DisposedCallback disposed) override;
    std::shared_ptr<SaveCoreCache> ConvertToCacheFormat() override;
    void ReOpenK7AndUnblockSave() override {}
    void ClearDataInEditor() override {}
    void ClearData() override {}

    // Points the store at another file and password; the values in memory stay.
    void SwitchTo(const std::string& savefileName, const std::string& password);
    // Writes every value to the file in one crash-safe replacement; raises std::system_error
    // when that fails (the file is then unchanged).
    void Save();
    // Change memory only, until the next Save.
    void CacheInt(const std::string& key, int value);
    void CacheFloat(const std::string& key, float value);
    void CacheDouble(const std::string& key, double value);
    void CacheLong(const std::string& key, std::int64_t value);
    void CacheString(const std::string& key, const std::string& value);
    void ClearCurrentData();

private:
    std::string savefilePath() const;
    SavesJson& Maps();
    void Load(const std::string& path);
    void RequireLoaded();

    std::unique_ptr<SavesJson> saves;
    bool loaded = false;  // the last Init read the file (or found none)
};

}  // namespace Ridgefell
