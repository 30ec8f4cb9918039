// The two stores every part of the game shares, opened on first use in the persistent-data
// folder. Used from the main thread only, like the rest of the engine.

#include <filesystem>
#include <system_error>

#include "platform/engine/Application.h"
#include "platform/engine/Log.h"
#include "platform/settings/SettingsStore.h"

namespace engine {
namespace {

struct SharedStores {
    // The stores save while they close at exit, which may log: touching the log first makes
    // it outlive this object (statics are destroyed in reverse order of construction).
    SharedStores() { Log::RemoveListener(0); }

    std::unique_ptr<SettingsStore> player;
    std::unique_ptr<SettingsStore> framework;
};

SharedStores& Shared() {
    static SharedStores stores;
    return stores;
}

SettingsStore& OpenOnFirstUse(std::unique_ptr<SettingsStore>& slot, const char* fileName) {
    if (!slot) {
        std::filesystem::path folder(Application::persistentDataPath());
        std::error_code ignored;  // an unusable folder is reported by the store itself
        std::filesystem::create_directories(folder, ignored);
        slot = std::make_unique<SettingsStore>((folder / fileName).string());
    }
    return *slot;
}

}  // namespace

SettingsStore& SettingsStore::Player() { return OpenOnFirstUse(Shared().player, "player_settings.db"); }

SettingsStore& SettingsStore::Framework() {
    return OpenOnFirstUse(Shared().framework, "framework_settings.db");
}

void SettingsStore::CloseShared() {
    Shared().player.reset();
    Shared().framework.reset();
}

}  // namespace engine
