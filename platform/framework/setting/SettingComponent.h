#pragma once
// The framework's settings: typed values by key over the framework's own settings store
// (engine::SettingsStore::Framework()). Sets stay pending until Save(). Bools are kept as
// the ints 0 and 1.

#include <string>

#include "platform/framework/components/FrameworkComponent.h"

namespace framework {

class SettingComponent : public FrameworkComponent {
public:
    bool HasSetting(const std::string& name) const;
    void RemoveSetting(const std::string& name);

    bool GetBool(const std::string& name, bool defaultValue = false) const;
    void SetBool(const std::string& name, bool value);
    int GetInt(const std::string& name, int defaultValue = 0) const;
    void SetInt(const std::string& name, int value);
    float GetFloat(const std::string& name, float defaultValue = 0.0f) const;
    void SetFloat(const std::string& name, float value);
    std::string GetString(const std::string& name, const std::string& defaultValue = "") const;
    void SetString(const std::string& name, const std::string& value);

    void Save();
};

}  // namespace framework
