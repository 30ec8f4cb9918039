/*
 * Finds the font whose Language equals LocalizationRead's code on the first GetLocalFont and
 * caches the answer, null included, so a language changed later shows up only when Init is called
 * again.
 */
#include "presentation/localization/LocalizationManager.h"

#include <algorithm>

#include "presentation/localization/LocalizationRead.h"

namespace Ridgefell {

void LocalizationManager::Init() {
    const std::string code = LocalizationRead::GetLanguage();
    const auto config = std::find_if(LocalFontConfigs.begin(), LocalFontConfigs.end(),
                                     [&code](const LocalFontConfig& entry) { return entry.Language == code; });
    _localFont = config == LocalFontConfigs.end() ? nullptr : config->Font;
    _initialized = true;
}

framework::Asset LocalizationManager::GetLocalFont() {
    if (!_initialized) Init();
    return _localFont;
}

}  // namespace Ridgefell
