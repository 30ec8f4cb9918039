/*
 * Forwards to VoPrefs with value_or on both sides, so what Get returns always holds a text and is
 * never none.
 */
#include "persistence/observable/PrefsText.h"

#include "persistence/prefs/VoPrefs.h"

namespace Ridgefell::PrefsText {

NullableText Get(const std::string& key, const NullableText& defaultValue) {
    return VoPrefs::GetString(key, defaultValue.value_or(""));
}

void Save(const std::string& key, const NullableText& value) { VoPrefs::SaveString(key, value.value_or("")); }

}  // namespace Ridgefell::PrefsText
