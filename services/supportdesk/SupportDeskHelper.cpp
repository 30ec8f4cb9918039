/*
 * Reads the desk's settings, starts the desk with them when the component wakes, and logs its
 * answer. The entrance can be opened without a component, since its identifier is read from the
 * settings on each call.
 */
#include "services/supportdesk/SupportDeskHelper.h"

#include "platform/engine/Handle.h"
#include "platform/engine/Log.h"
#include "platform/sdk/SupportDeskSdk.h"
#include "platform/settings/SettingsStore.h"

namespace Ridgefell {

namespace {

// `placeholder` is the default for a key that has no setting.
std::string Setting(const char* key, const char* placeholder) {
    return engine::SettingsStore::Framework().GetString(key, placeholder);
}

}  // namespace

void SupportDeskHelper::Awake() {
    appKey = Setting("SupportDeskAppKey", "trailmarch_app_00000000000000000000000000000000");
    domain = Setting("SupportDeskDomain", "support.placeholder.invalid");
    appId = Setting("SupportDeskAppId", "trailmarch_platform_00000000000000000000000000000000");
    sdk::SupportDeskSdk::EnableLog(true);
    // The callback holds a weak handle instead of `this`: an answer that comes after the component
    // is gone finds the handle false and is dropped.
    sdk::SupportDeskSdk::Init(appKey, domain, appId, "en",
                              [self = engine::Handle<SupportDeskHelper>::From(this)](bool success, const std::string& message) {
                                  if (self) self->OnSupportDeskInitializedCallback(success, message);
                              });
}

// The outcome is only logged, not kept: a success gives "Support desk initialized: True", followed
// by the desk's message on its own line.
void SupportDeskHelper::OnSupportDeskInitializedCallback(bool success, const std::string& message) {
    engine::Log::Info(std::string("Support desk initialized: ") + (success ? "True" : "False"));
    engine::Log::Info("Support desk message: " + message);
}

void SupportDeskHelper::showOperation() {
    sdk::SupportDeskSdk::ShowOperation(Setting("SupportDeskOperationEntrance", "placeholder-entrance"));
}

}  // namespace Ridgefell
