#pragma once
// Localisation state. So far only the language override by code, which the launch sets from
// the developer debug file.

#include <string>

namespace Ridgefell {

class LocalizationRead {
public:
    LocalizationRead() = delete;

    // Language code that overrides the device's language; empty or "NONE" means no override.
    static inline std::string languageInEditorStr;
};

}  // namespace Ridgefell
