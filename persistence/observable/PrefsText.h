#pragma once
// The text property's value (a text or none) over the facade's texts, which know no none:
// none is saved as "", and a none default reads back as "" when nothing is stored.

#include <string>

#include "persistence/observable/StandardEqualityComparer.h"

namespace Ridgefell::PrefsText {

NullableText Get(const std::string& key, const NullableText& defaultValue);
void Save(const std::string& key, const NullableText& value);

}  // namespace Ridgefell::PrefsText
