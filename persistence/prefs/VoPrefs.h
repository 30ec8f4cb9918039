#pragma once
// The one entry point for the player's progress: typed values by text key, forwarded to the
// current save store. Init installs the settings-store save store and migrates a legacy SQLite
// save once; blocking swaps in an in-memory cache while the current store's file is replaced.

#include <cstdint>
#include <memory>
#include <string>

#include "persistence/core/SaveCore.h"
#include "platform/engine/DateTime.h"
#include "platform/engine/TimeSpan.h"

namespace Ridgefell {

class VoPrefs {
public:
    static constexpr int savefileUnknown = 0;
    static constexpr int savefileSettingsStore = 1;
    static constexpr int savefileES3 = 2;
    static constexpr int savefileSqlite = 3;
    static constexpr int savefileJson = 4;
    static constexpr int savefileCache = 5;

    static inline std::string SavefileSqliteName = "savefile_sqlite.dat";
    static inline std::string Password;
    static inline std::string CurrentFileName;
    static inline bool blockSave = false;
    static inline std::shared_ptr<SaveCore> saveCore;

    static std::string savefileVersionPath();

    // Every typed call before the first Init raises SaveStoreNotReadyError.
    static void Init(const std::string& password = "");
    static void UnInit() {}

    static void SaveInt(const std::string& key, int value);
    static void SaveFloat(const std::string& key, float value);
    static void SaveDouble(const std::string& key, double value);
    static void SaveLong(const std::string& key, std::int64_t value);
    static void SaveString(const std::string& key, const std::string& value);
    static int GetInt(const std::string& key, int defaultValue = 0);
    static float GetFloat(const std::string& key, float defaultValue = 0.0f);
    static double GetDouble(const std::string& key, double defaultValue = 0.0);
    static std::int64_t GetLong(const std::string& key, std::int64_t defaultValue = 0);
    static std::string GetString(const std::string& key, const std::string& defaultValue = "");

    static void SaveBool(const std::string& key, bool value);
    static bool GetBool(const std::string& key, bool defaultValue = false);
    // Kept as the invariant round-trip text "o".
    static void SaveDateTime(const std::string& key, const engine::DateTime& value);
    static engine::DateTime GetDateTime(const std::string& key, const engine::DateTime& defaultValue = {});
    // Kept as the constant text "[-][d.]hh:mm:ss[.fffffff]".
    static void SaveTimeSpan(const std::string& key, const engine::TimeSpan& value);
    static engine::TimeSpan GetTimeSpan(const std::string& key, const engine::TimeSpan& defaultValue = {});

    static SaveBytes GetSaveFileRawBytes(const std::string& password = "");

    // Installs an empty cache store and then closes the previous store. When that store cannot
    // close, it is made current again and the error reaches the caller. With no store (before
    // Init) it raises SaveStoreNotReadyError and the callback is not called.
    static void BlockSaveAndCloseCurrent(DisposedCallback disposed);
    // Runs Init again: the settings store is current again, and the cache goes with its values.
    void UnblockAndDiscardCache();
    static void CloseK7AndBlockSave(DisposedCallback disposed);
    static void ReOpenK7AndUnblockSave();

    static void SetSavefileVersion(int newVersion);
    static int GetSavefileVersion() { return savefileSqlite; }
    static void WriteFileEditor(const std::string&, const std::string&) {}
    static std::string ReadFileEditor(const std::string&) { return ""; }

private:
    static SaveCore& Current();
};

}  // namespace Ridgefell
