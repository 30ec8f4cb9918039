#pragma once
// The form-instance pool: the scene objects made from form assets, each with the asset it was
// made from, either in use (spawned for an open form) or kept for the next open of the same
// asset. Releasing an unused instance destroys it and hands its asset back to the resource
// module. Instances destroyed by others (with their scene) are forgotten when met.

#include <functional>
#include <string>
#include <vector>

#include "platform/engine/Handle.h"
#include "platform/engine/SceneObject.h"
#include "platform/framework/resource/LoadAssetCallbacks.h"

namespace framework {

class UIFormInstancePool {
public:
    using UnloadAsset = std::function<void(const Asset&)>;

    explicit UIFormInstancePool(UnloadAsset unloadAsset);

    // Adds a new instance of the asset, in use.
    void Register(const std::string& assetName, Asset asset, engine::Handle<engine::SceneObject> instance);
    // An unused instance of the asset, now in use (the earliest registered first); empty when
    // there is none.
    engine::Handle<engine::SceneObject> Spawn(const std::string& assetName);
    // The instance is kept for reuse.
    void Unspawn(const engine::Handle<engine::SceneObject>& instance);
    // Destroys an unused instance (at the end of the frame) and unloads its asset. False when
    // the instance is in use or not in the pool.
    bool ReleaseObject(const engine::Handle<engine::SceneObject>& instance);
    // Releases every unused instance.
    void ReleaseAllUnused();

    int Count() const { return static_cast<int>(entries_.size()); }
    int CanReleaseCount() const;

private:
    struct Entry {
        std::string assetName;
        Asset asset;
        engine::Handle<engine::SceneObject> instance;
        bool inUse = true;
    };

    std::vector<Entry>::iterator Find(const engine::Handle<engine::SceneObject>& instance);
    // Removes the entry and unloads its asset; the entry after it.
    std::vector<Entry>::iterator Forget(std::vector<Entry>::iterator entry);

    UnloadAsset unloadAsset_;
    std::vector<Entry> entries_;
};

}  // namespace framework
