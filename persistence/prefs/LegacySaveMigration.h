#pragma once
// The one-time move of a legacy SQLite save into the engine's settings store.

#include <string>

namespace Ridgefell::LegacySaveMigration {

// All or nothing: every legacy table is read through before anything is written into the
// settings store, and true only once every copied value was flushed. False, after a logged
// error, when the legacy file could not be read whole (the settings store is then unchanged)
// or a flush failed (the values not flushed stay pending in the settings store).
bool Run(const std::string& legacyFileName);

}  // namespace Ridgefell::LegacySaveMigration
