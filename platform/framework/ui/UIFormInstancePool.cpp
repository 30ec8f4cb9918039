/*
 * Keeps one flat list of entries, searched from the front, where each removal goes through Forget,
 * which also hands the asset back. Register adds an entry in use, Unspawn frees it for Spawn, and
 * the release methods destroy unused instances. An instance destroyed elsewhere leaves its entry
 * behind until a later call meets it.
 */
#include "platform/framework/ui/UIFormInstancePool.h"

#include <algorithm>

#include "platform/engine/Lifetime.h"
#include "platform/framework/FrameworkLog.h"

namespace framework {

UIFormInstancePool::UIFormInstancePool(UnloadAsset unloadAsset) : unloadAsset_(std::move(unloadAsset)) {}

void UIFormInstancePool::Register(const std::string& assetName, Asset asset,
                                  engine::Handle<engine::SceneObject> instance) {
    entries_.push_back({assetName, std::move(asset), std::move(instance), true});
}

engine::Handle<engine::SceneObject> UIFormInstancePool::Spawn(const std::string& assetName) {
    for (auto entry = entries_.begin(); entry != entries_.end();) {
        if (entry->inUse || entry->assetName != assetName) {
            ++entry;
        } else if (!entry->instance) {
            // The dead entry is dropped and its asset unloaded, and the scan goes on, since a
            // later entry may hold a live instance.
            entry = Forget(entry);
        } else {
            entry->inUse = true;
            return entry->instance;
        }
    }
    return {};
}

void UIFormInstancePool::Unspawn(const engine::Handle<engine::SceneObject>& instance) {
    const auto entry = Find(instance);
    if (entry == entries_.end()) {
        FrameworkLog::Warning("Can not find the UI form instance to unspawn in the form-instance pool.");
        return;
    }
    if (!entry->instance) {
        Forget(entry);
        return;
    }
    entry->inUse = false;
}

bool UIFormInstancePool::ReleaseObject(const engine::Handle<engine::SceneObject>& instance) {
    const auto entry = Find(instance);
    if (entry == entries_.end() || entry->inUse) return false;
    engine::Destroy(entry->instance);
    Forget(entry);
    return true;
}

void UIFormInstancePool::ReleaseAllUnused() {
    for (auto entry = entries_.begin(); entry != entries_.end();) {
        if (entry->inUse) {
            ++entry;
            continue;
        }
        engine::Destroy(entry->instance);
        entry = Forget(entry);
    }
}

// Also counts unused entries whose instances were destroyed elsewhere, so the number can exceed
// what Spawn could still return.
int UIFormInstancePool::CanReleaseCount() const {
    return static_cast<int>(std::count_if(entries_.begin(), entries_.end(), [](const Entry& e) { return !e.inUse; }));
}

std::vector<UIFormInstancePool::Entry>::iterator UIFormInstancePool::Find(
    const engine::Handle<engine::SceneObject>& instance) {
    return std::find_if(entries_.begin(), entries_.end(), [&](const Entry& entry) { return entry.instance == instance; });
}

std::vector<UIFormInstancePool::Entry>::iterator UIFormInstancePool::Forget(std::vector<Entry>::iterator entry) {
    // The asset is moved out first because erase ends the entry, and the callback runs once the
    // list no longer holds it.
    const Asset asset = std::move(entry->asset);
    const auto next = entries_.erase(entry);
    if (unloadAsset_) unloadAsset_(asset);
    return next;
}

}  // namespace framework
