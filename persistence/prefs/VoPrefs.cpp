/*
 * Routes static typed saves and gets to one shared store, saveCore. Init must run first, because
 * Current throws while there is no store. Bools travel as ints, and date-times and time spans as
 * strings, so a store needs no methods for them. BlockSaveAndCloseCurrent puts a cache in the
 * store's place, and UnblockAndDiscardCache ends that by running Init again.
 */
#include "persistence/prefs/VoPrefs.h"

#include <filesystem>
#include <system_error>

#include "persistence/cache/SaveCoreCache.h"
#include "persistence/core/SaveErrors.h"
#include "persistence/prefs/LegacySaveMigration.h"
#include "persistence/prefs/SaveCorePrefs.h"
#include "persistence/prefs/SavefileVersionFile.h"
#include "platform/engine/Application.h"
#include "platform/engine/Log.h"

namespace Ridgefell {

std::string VoPrefs::savefileVersionPath() {
    return (std::filesystem::path(engine::Application::persistentDataPath()) / "savefile_version.txt").string();
}

void VoPrefs::Init(const std::string&) {
    const std::string versionPath = savefileVersionPath();
    std::error_code error;
    // A missing file is written as savefileSettingsStore before the read, so a first start reads
    // that version back and skips the migration.
    if (!std::filesystem::exists(versionPath, error)) SavefileVersionFile::Write(versionPath, savefileSettingsStore);
    std::optional<int> version = SavefileVersionFile::Read(versionPath);

    auto prefs = std::make_shared<SaveCorePrefs>();
    // The store is in place before the migration, so saves and gets work even when Run fails.
    saveCore = prefs;
    prefs->Init("", "");

    // An empty optional differs from every number, so an unreadable version leaves here too. The
    // version is rewritten only after Run succeeds; until then the file still says savefileSqlite
    // and the next Init tries again.
    if (version != savefileSqlite) return;
    if (LegacySaveMigration::Run(SavefileSqliteName)) SavefileVersionFile::Write(versionPath, savefileSettingsStore);
}

SaveCore& VoPrefs::Current() {
    if (!saveCore) throw SaveStoreNotReadyError("VoPrefs is used before VoPrefs.Init");
    return *saveCore;
}

void VoPrefs::SaveInt(const std::string& key, int value) { Current().SaveInt(key, value); }
void VoPrefs::SaveFloat(const std::string& key, float value) { Current().SaveFloat(key, value); }
void VoPrefs::SaveDouble(const std::string& key, double value) { Current().SaveDouble(key, value); }
void VoPrefs::SaveLong(const std::string& key, std::int64_t value) { Current().SaveLong(key, value); }
void VoPrefs::SaveString(const std::string& key, const std::string& value) { Current().SaveString(key, value); }
int VoPrefs::GetInt(const std::string& key, int defaultValue) { return Current().GetInt(key, defaultValue); }
float VoPrefs::GetFloat(const std::string& key, float defaultValue) { return Current().GetFloat(key, defaultValue); }
double VoPrefs::GetDouble(const std::string& key, double defaultValue) {
    return Current().GetDouble(key, defaultValue);
}
std::int64_t VoPrefs::GetLong(const std::string& key, std::int64_t defaultValue) {
    return Current().GetLong(key, defaultValue);
}
std::string VoPrefs::GetString(const std::string& key, const std::string& defaultValue) {
    return Current().GetString(key, defaultValue);
}

void VoPrefs::SaveBool(const std::string& key, bool value) { SaveInt(key, value ? 1 : 0); }
// The default takes the same route as a stored value: true goes in as 1 and, with nothing stored,
// comes back as 1 != 0. A stored number other than 0 reads as true.
bool VoPrefs::GetBool(const std::string& key, bool defaultValue) { return GetInt(key, defaultValue ? 1 : 0) != 0; }

// The "o" format with the invariant culture, matched by RoundtripKind in GetDateTime, keeps the
// ticks and the kind whatever culture the player uses.
void VoPrefs::SaveDateTime(const std::string& key, const engine::DateTime& value) {
    SaveString(key, value.ToString("o", engine::Culture::Invariant()));
}

engine::DateTime VoPrefs::GetDateTime(const std::string& key, const engine::DateTime& defaultValue) {
    // The empty default stands for nothing stored, so an absent key returns defaultValue quietly
    // and only text that fails to parse is logged.
    std::string text = GetString(key, "");
    if (text.empty()) return defaultValue;
    engine::DateTime value;
    if (engine::DateTime::TryParse(text, value, engine::Culture::Invariant(), engine::DateTimeStyles::RoundtripKind))
        return value;
    engine::Log::Error("The date-time saved under " + key + " does not parse: " + text);
    return defaultValue;
}

void VoPrefs::SaveTimeSpan(const std::string& key, const engine::TimeSpan& value) { SaveString(key, value.ToString()); }

engine::TimeSpan VoPrefs::GetTimeSpan(const std::string& key, const engine::TimeSpan& defaultValue) {
    std::string text = GetString(key, "");
    if (text.empty()) return defaultValue;
    engine::TimeSpan value;
    if (engine::TimeSpan::TryParse(text, value)) return value;
    engine::Log::Error("The time span saved under " + key + " does not parse: " + text);
    return defaultValue;
}

SaveBytes VoPrefs::GetSaveFileRawBytes(const std::string&) { return Current().GetSaveDataRaw(); }

void VoPrefs::BlockSaveAndCloseCurrent(DisposedCallback disposed) {
    // This copy keeps the old store alive once saveCore points at the cache, so it can still be
    // closed, or put back if closing throws.
    std::shared_ptr<SaveCore> previous = saveCore;
    // With no store there is no file to let go of: the call fails like every other one before
    // Init, and no cache is left behind.
    Current();
    auto cache = std::make_shared<SaveCoreCache>();
    // The swap comes before the close, so a save made from here on reaches the cache and not a
    // store that is closing.
    saveCore = cache;
    cache->Init("", "");
    try {
        previous->CloseAndDispose(std::move(disposed));
    } catch (...) {
        // Saves must not go on landing in memory while the store they belong in stays open.
        saveCore = previous;
        throw;
    }
}

// Init replaces the cache with a new SaveCorePrefs, so values saved in the meantime are not
// carried over. It also reads the version file again, which gives an unfinished migration another
// try.
void VoPrefs::UnblockAndDiscardCache() { Init(""); }

// Unlike BlockSaveAndCloseCurrent, this leaves saveCore as it is: no cache steps in, and later
// calls still go to the same store.
void VoPrefs::CloseK7AndBlockSave(DisposedCallback disposed) { Current().CloseAndDispose(std::move(disposed)); }

void VoPrefs::ReOpenK7AndUnblockSave() { Current().ReOpenK7AndUnblockSave(); }

void VoPrefs::SetSavefileVersion(int newVersion) {
    if (newVersion != savefileSqlite) engine::Log::Error("现在存档总是 savefileSqlite, 不再允许设置");
}

}  // namespace Ridgefell
