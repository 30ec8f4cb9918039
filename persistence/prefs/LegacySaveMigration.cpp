/*
 * Opens the legacy SQLite save, copies it through ReadAll and then flushes the settings store.
 * VoPrefs::Init takes a true result as leave to mark the move as done in the version file.
 */
#include "persistence/prefs/LegacySaveMigration.h"

#include "persistence/sqlite/SaveCoreSqlite.h"
#include "platform/engine/Log.h"
#include "platform/settings/SettingsStore.h"

namespace Ridgefell::LegacySaveMigration {

bool Run(const std::string& legacyFileName) {
    SaveCoreSqlite legacy;
    legacy.Init(legacyFileName, "");
    if (!legacy.ReadAll()) {
        legacy.CloseAndDispose(nullptr);
        engine::Log::Error("The legacy save " + legacyFileName +
                           " was not migrated; it stays as it is and is tried again at the next start");
        return false;
    }
    // Copied values may still be pending here, so returning true before the flush could end the
    // retries with values not yet stored.
    if (!engine::SettingsStore::Player().Save()) {
        engine::Log::Error("The legacy save " + legacyFileName +
                           " was copied but the settings store could not be flushed; the migration runs "
                           "again at the next start");
        return false;
    }
    return true;
}

}  // namespace Ridgefell::LegacySaveMigration
