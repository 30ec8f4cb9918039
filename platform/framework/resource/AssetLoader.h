#pragma once
// Asset loads from resource packs: asynchronous loads queued and run in Update() on the main
// thread (within a time budget per frame, callbacks never inside the request), synchronous
// loads, and unloads. A loaded asset is shared by every load of it until each has been
// unloaded; loading an asset first loads its dependencies. In editor resource mode assets
// come straight from their asset files.

#include <chrono>
#include <deque>
#include <string>
#include <unordered_map>
#include <unordered_set>
#include <vector>

#include "platform/framework/resource/LoadAssetCallbacks.h"
#include "platform/framework/resource/ResourcePack.h"
#include "platform/framework/resource/ResourceRecord.h"

namespace framework {

class AssetLoaderHost {
public:
    // The record that loads use; null before a check has filled it.
    virtual const ResourceRecord* LiveRecord() const = 0;
    virtual std::string ResourceFilePath(const ResourceInfo& resource) const = 0;
    virtual bool EditorResourceMode() const = 0;

protected:
    ~AssetLoaderHost() = default;
};

class AssetLoader {
public:
    explicit AssetLoader(AssetLoaderHost& host) : host_(host) {}

    // An empty type accepts an asset of any type. Loads of a higher priority run first; equal
    // priorities run in request order.
    void LoadAsset(const std::string& assetName, const std::string& assetType, LoadAssetCallbacks callbacks,
                   UserData userData, int priority = 0);
    // The asset or null, each failure logged with its own text.
    Asset LoadAssetNow(const std::string& assetName, const std::string& assetType);
    // Hands one load of the asset back; the last one releases it and its dependencies.
    void UnloadAsset(const Asset& asset);

    void Update();
    std::size_t QueuedCount() const { return queue_.size(); }
    std::size_t LoadedCount() const { return loaded_.size(); }
    // Closes the open packs (their files are about to change, or have).
    void ClosePacks() { packs_.clear(); }
    void ClosePack(const std::string& resourceName) { packs_.erase(resourceName); }

private:
    struct Request {
        std::string assetName;
        std::string assetType;
        LoadAssetCallbacks callbacks;
        UserData userData;
        std::chrono::steady_clock::time_point requested;
        int priority = 0;
    };
    struct Outcome {
        Asset asset;
        LoadResourceStatus status = LoadResourceStatus::Success;
        std::string errorMessage;
    };
    struct Loaded {
        Asset asset;
        int references = 0;
        std::vector<std::string> dependencies;  // loaded with it, released with it
    };

    // Loads the asset and its dependencies, taking one reference to each on success.
    Outcome Load(const std::string& assetName, const std::string& assetType);
    // The asset alone from its resource (or its file in editor resource mode).
    Outcome Read(const std::string& assetName, const std::string& assetType);
    const ResourcePack* Pack(const ResourceInfo& resource);
    void Release(const std::string& assetName);
    void Run(const Request& request);

    AssetLoaderHost& host_;
    std::deque<Request> queue_;
    std::unordered_map<std::string, Loaded> loaded_;
    std::unordered_map<std::string, ResourcePack> packs_;
    std::unordered_set<std::string> loading_;  // assets whose load is under way, against cycles
};

}  // namespace framework
