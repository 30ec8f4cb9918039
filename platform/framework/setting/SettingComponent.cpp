/*
 * Passes each call straight to the framework's settings store. The component holds no values
 * itself, so all its instances see the same settings, and a value set through one can be read
 * through another.
 */
#include "platform/framework/setting/SettingComponent.h"

#include "platform/settings/SettingsStore.h"

namespace framework {
namespace {

engine::SettingsStore& Store() { return engine::SettingsStore::Framework(); }

}  // namespace

bool SettingComponent::HasSetting(const std::string& name) const { return Store().HasKey(name); }
void SettingComponent::RemoveSetting(const std::string& name) { Store().DeleteKey(name); }

bool SettingComponent::GetBool(const std::string& name, bool defaultValue) const {
    // The default takes the same route as a stored value: true goes in as 1 and comes back as
    // true. Any int other than 0 reads as true, so a key set to 5 with SetInt gives true here.
    return Store().GetInt(name, defaultValue ? 1 : 0) != 0;
}
void SettingComponent::SetBool(const std::string& name, bool value) { Store().SetInt(name, value ? 1 : 0); }

int SettingComponent::GetInt(const std::string& name, int defaultValue) const { return Store().GetInt(name, defaultValue); }
void SettingComponent::SetInt(const std::string& name, int value) { Store().SetInt(name, value); }

float SettingComponent::GetFloat(const std::string& name, float defaultValue) const {
    return Store().GetFloat(name, defaultValue);
}
void SettingComponent::SetFloat(const std::string& name, float value) { Store().SetFloat(name, value); }

std::string SettingComponent::GetString(const std::string& name, const std::string& defaultValue) const {
    return Store().GetString(name, defaultValue);
}
void SettingComponent::SetString(const std::string& name, const std::string& value) { Store().SetString(name, value); }

void SettingComponent::Save() { Store().Save(); }

}  // namespace framework
