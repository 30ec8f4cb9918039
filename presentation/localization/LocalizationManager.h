#pragma once
// The scene's font per language: LocalFontConfigs, in list order; the first whose Language is
// the current language code (exact) gives the font, chosen once per manager. Main thread only.

#include <string>
#include <vector>

#include "foundations/singleton/Singleton.h"
#include "platform/framework/resource/LoadAssetCallbacks.h"

namespace Ridgefell {

struct LocalFontConfig {
    std::string Language;  // a language code
    framework::Asset Font;
};

class LocalizationManager : public Singleton<LocalizationManager> {
public:
    std::vector<LocalFontConfig> LocalFontConfigs;

    void Init();
    // The chosen font; null when no config matches.
    framework::Asset GetLocalFont();

private:
    bool _initialized = false;
    framework::Asset _localFont;
};

}  // namespace Ridgefell
