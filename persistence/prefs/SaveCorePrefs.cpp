/*
 * Keeps values in the player settings store: a save sets its key and then calls the store's Save
 * at once, so there is no separate commit for callers to remember. Ints, floats and strings use
 * the store's own setters, while doubles and longs pass through SaveNumberText and occupy string
 * entries. The operations that would need a save file throw NotImplementedError, so VoPrefs calls
 * that forward to them throw as well while this store is current.
 */
#include "persistence/prefs/SaveCorePrefs.h"

#include "persistence/core/SaveErrors.h"
#include "persistence/core/SaveNumberText.h"
#include "platform/engine/Log.h"
#include "platform/settings/SettingsStore.h"

namespace Ridgefell {
namespace {

engine::SettingsStore& Store() { return engine::SettingsStore::Player(); }

}  // namespace

void SaveCorePrefs::SaveInt(const std::string& key, int value) {
    Store().SetInt(key, value);
    Store().Save();
}

void SaveCorePrefs::SaveFloat(const std::string& key, float value) {
    Store().SetFloat(key, value);
    Store().Save();
}

// Kept as text because the store's number setters used here are narrower: as a float, 0.1 would
// come back as about 0.10000000149, and a long such as 3000000000 does not fit a 32-bit int.
void SaveCorePrefs::SaveDouble(const std::string& key, double value) {
    Store().SetString(key, SaveNumberText::CultureDouble(value));
    Store().Save();
}

void SaveCorePrefs::SaveLong(const std::string& key, std::int64_t value) {
    Store().SetString(key, SaveNumberText::CultureLong(value));
    Store().Save();
}

void SaveCorePrefs::SaveString(const std::string& key, const std::string& value) {
    Store().SetString(key, value);
    Store().Save();
}

int SaveCorePrefs::GetInt(const std::string& key, int defaultValue) { return Store().GetInt(key, defaultValue); }

float SaveCorePrefs::GetFloat(const std::string& key, float defaultValue) {
    return Store().GetFloat(key, defaultValue);
}

// Text that ParseDouble cannot read gives an empty optional and so the caller's default, without a
// log entry.
double SaveCorePrefs::GetDouble(const std::string& key, double defaultValue) {
    return SaveNumberText::ParseDouble(Store().GetString(key, "")).value_or(defaultValue);
}

std::int64_t SaveCorePrefs::GetLong(const std::string& key, std::int64_t defaultValue) {
    return SaveNumberText::ParseLong(Store().GetString(key, "")).value_or(defaultValue);
}

std::string SaveCorePrefs::GetString(const std::string& key, const std::string& defaultValue) {
    return Store().GetString(key, defaultValue);
}

SaveBytes SaveCorePrefs::GetSaveDataRaw() { throw NotImplementedError(); }
SaveBytes SaveCorePrefs::GetMagicHead() { throw NotImplementedError(); }
void SaveCorePrefs::CloseAndDispose(DisposedCallback) { throw NotImplementedError(); }
std::shared_ptr<SaveCoreCache> SaveCorePrefs::ConvertToCacheFormat() { throw NotImplementedError(); }
void SaveCorePrefs::ReOpenK7AndUnblockSave() { throw NotImplementedError(); }

void SaveCorePrefs::ClearCurrentData() { engine::Log::Error("清除数据未实现"); }

}  // namespace Ridgefell
