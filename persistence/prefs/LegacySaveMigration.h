#pragma once
// The one-time move of a legacy SQLite save into the engine's settings store.

#include <string>

namespace Ridgefell::LegacySaveMigration {

// All or nothing: every legacy table is read before anything is written into the settings
// store, which is then flushed. False, after a logged error, when the legacy file could not be
// read whole (the settings store is then unchanged) or the flush failed (the copied values stay
// pending in the settings store and the next good flush writes them).
bool Run(const std::string& legacyFileName);

}  // namespace Ridgefell::LegacySaveMigration
