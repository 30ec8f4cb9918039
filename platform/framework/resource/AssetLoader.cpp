/*
 * Loads assets by name, either from single files in editor mode or from resource packs, and counts
 * references to what is loaded. LoadAsset queues a request that Update runs later, while
 * LoadAssetNow works at once; both go through Load. Load takes the dependencies first, has Read
 * fetch the asset itself, then records it in loaded_. Each successful load adds one reference,
 * which UnloadAsset gives back; at zero, Release drops the asset and its hold on its dependencies.
 */
#include "platform/framework/resource/AssetLoader.h"

#include <algorithm>

#include <fmt/format.h>

#include "platform/framework/FrameworkLog.h"

namespace framework {
namespace {

using Clock = std::chrono::steady_clock;

// Work done for asynchronous loads in one frame, at most.
constexpr auto kFrameBudget = std::chrono::milliseconds(8);
// More open packs than this are all closed, to keep file descriptors few.
constexpr std::size_t kMaxOpenPacks = 32;

}  // namespace

const char* LoadResourceStatusName(LoadResourceStatus status) {
    switch (status) {
        case LoadResourceStatus::Success: return "Success";
        case LoadResourceStatus::NotExist: return "NotExist";
        case LoadResourceStatus::NotReady: return "NotReady";
        case LoadResourceStatus::DependencyError: return "DependencyError";
        case LoadResourceStatus::TypeError: return "TypeError";
        case LoadResourceStatus::AssetError: return "AssetError";
    }
    return "Unknown";
}

void AssetLoader::LoadAsset(const std::string& assetName, const std::string& assetType, LoadAssetCallbacks callbacks,
                            UserData userData, int priority) {
    // Finds the first request of lower priority, so equal priorities keep their order: with 5, 3,
    // 0 queued, a new 3 goes just before the 0. The time stored with the request makes the
    // reported duration include the wait in the queue.
    const auto after = std::find_if(queue_.begin(), queue_.end(),
                                    [priority](const Request& queued) { return queued.priority < priority; });
    queue_.insert(after, {assetName, assetType, std::move(callbacks), std::move(userData), Clock::now(), priority});
}

void AssetLoader::Update() {
    const auto deadline = Clock::now() + kFrameBudget;
    // Loads requested by the callbacks below wait for the next frame.
    for (std::size_t count = queue_.size(); count > 0 && !queue_.empty(); --count) {
        // Taken out of the queue before it runs, because its callbacks may insert new requests.
        const Request request = std::move(queue_.front());
        queue_.pop_front();
        Run(request);
        // Checked after a request has run, so at least one is served per frame even if it alone
        // exceeds the budget. A load is not interrupted midway.
        if (Clock::now() >= deadline) break;
    }
}

void AssetLoader::Run(const Request& request) {
    if (request.assetName.empty()) {
        if (request.callbacks.LoadAssetFailureCallback)
            request.callbacks.LoadAssetFailureCallback(request.assetName, LoadResourceStatus::NotExist,
                                                       "Asset name is invalid.", request.userData);
        return;
    }
    const Outcome outcome = Load(request.assetName, request.assetType);
    if (outcome.asset) {
        const float duration = std::chrono::duration<float>(Clock::now() - request.requested).count();
        if (request.callbacks.LoadAssetSuccessCallback)
            request.callbacks.LoadAssetSuccessCallback(request.assetName, outcome.asset, duration, request.userData);
        return;
    }
    if (request.callbacks.LoadAssetFailureCallback)
        request.callbacks.LoadAssetFailureCallback(request.assetName, outcome.status, outcome.errorMessage,
                                                   request.userData);
}

Asset AssetLoader::LoadAssetNow(const std::string& assetName, const std::string& assetType) {
    if (assetName.empty()) {
        FrameworkLog::Error("Asset name is invalid.");
        return nullptr;
    }
    if (!assetName.starts_with("Assets/")) {
        FrameworkLog::Error(fmt::format("Asset name '{}' is invalid.", assetName));
        return nullptr;
    }
    Outcome outcome = Load(assetName, assetType);
    // There is no callback to receive the status, so the message is logged and the caller gets
    // null.
    if (!outcome.asset) FrameworkLog::Error(outcome.errorMessage);
    return outcome.asset;
}

// On success the caller holds one reference to the asset; on failure the dependencies taken on the
// way have been given back. In editor mode no record is consulted and no dependencies are loaded.
AssetLoader::Outcome AssetLoader::Load(const std::string& assetName, const std::string& assetType) {
    std::vector<std::string> dependencies;
    if (!host_.EditorResourceMode()) {
        const ResourceRecord* record = host_.LiveRecord();
        // Without a record the iterator is a mere placeholder; the test below checks record first
        // and so does not compare it.
        const auto asset = record ? record->Assets.find(assetName) : std::unordered_map<std::string, AssetInfo>::const_iterator{};
        if (!record || asset == record->Assets.end())
            return {nullptr, LoadResourceStatus::NotExist, fmt::format("Can not load asset '{}'.", assetName)};
        // A binary asset is refused before any of its dependencies is loaded for nothing.
        const ResourceInfo* resource = record->FindResource(asset->second.ResourceName);
        if (resource && resource->Entry.LoadType == ResourceLoadType::LoadFromBinary)
            return {nullptr, LoadResourceStatus::TypeError,
                    fmt::format("Can not load asset '{}' which is a binary asset.", assetName)};
        dependencies = asset->second.DependencyAssetNames;
    }

    // Marks the asset as in progress for the nested Load calls. If A needs B and B needs A,
    // loading B skips A instead of recursing without end.
    loading_.insert(assetName);
    std::vector<std::string> taken;
    Outcome outcome;
    for (const auto& dependency : dependencies) {
        if (loading_.contains(dependency)) continue;  // a cycle: that asset is being loaded already
        // The empty type accepts whatever type the dependency has.
        if (!Load(dependency, "").asset) {
            outcome = {nullptr, LoadResourceStatus::DependencyError,
                       fmt::format("Can not load dependency asset '{}' when load asset '{}'.", dependency, assetName)};
            break;
        }
        taken.push_back(dependency);
    }
    // A failed dependency has set another status, so the asset itself is not read.
    if (outcome.status == LoadResourceStatus::Success) outcome = Read(assetName, assetType);
    loading_.erase(assetName);

    if (!outcome.asset) {
        // With dependencies A, B, C and B failing, taken holds A alone: A is released and C was
        // not tried.
        for (const auto& dependency : taken) Release(dependency);
        return outcome;
    }
    auto& loaded = loaded_[assetName];
    // A loaded asset holds one reference to each dependency it took, however often it is loaded
    // itself. A second load raises a dependency from 1 to 2, and the release below brings it back
    // to 1.
    if (loaded.references++ == 0) {
        loaded.asset = outcome.asset;
        loaded.dependencies = std::move(taken);
    } else {
        // The first load holds the dependencies; this one gives back what it took.
        for (const auto& dependency : taken) Release(dependency);
    }
    return outcome;
}

AssetLoader::Outcome AssetLoader::Read(const std::string& assetName, const std::string& assetType) {
    const auto typeFits = [&](const Asset& asset) -> Outcome {
        if (assetType.empty() || asset->type == assetType) return {asset, LoadResourceStatus::Success, {}};
        return {nullptr, LoadResourceStatus::TypeError,
                fmt::format("Can not load asset '{}' of type '{}' as type '{}'.", assetName, asset->type, assetType)};
    };
    // An asset already loaded is shared without reading its file again, but its type is still
    // checked. The reference is counted in Load, not here.
    if (const auto cached = loaded_.find(assetName); cached != loaded_.end()) return typeFits(cached->second.asset);

    if (host_.EditorResourceMode()) {
        const Asset asset = AssetFiles::Load(assetName);
        if (!asset) return {nullptr, LoadResourceStatus::NotExist, fmt::format("Can not load asset '{}'.", assetName)};
        return typeFits(asset);
    }
    // Relies on Load having checked that the record exists and lists the asset; at() would throw
    // otherwise.
    const ResourceRecord& record = *host_.LiveRecord();
    const ResourceInfo* resource = record.FindResource(record.Assets.at(assetName).ResourceName);
    if (!resource) return {nullptr, LoadResourceStatus::NotExist, fmt::format("Can not load asset '{}'.", assetName)};
    if (!resource->Ready)
        return {nullptr, LoadResourceStatus::NotReady,
                fmt::format("Can not load asset '{}': resource '{}' is not ready.", assetName, resource->Entry.Name)};
    const ResourcePack* pack = Pack(*resource);
    // A pack that does not open, an asset it cannot supply and bytes that do not parse all end in
    // the same AssetError.
    const auto bytes = pack ? pack->Read(assetName) : std::nullopt;
    const Asset asset = bytes ? AssetFiles::Parse(assetName, *bytes) : nullptr;
    if (!asset)
        return {nullptr, LoadResourceStatus::AssetError,
                fmt::format("Can not load asset '{}' from resource '{}'.", assetName, resource->Entry.Name)};
    return typeFits(asset);
}

// The pointer refers into packs_ and is valid until the packs are next closed, so use it at once
// and do not store it.
const ResourcePack* AssetLoader::Pack(const ResourceInfo& resource) {
    if (const auto open = packs_.find(resource.Entry.Name); open != packs_.end()) return &open->second;
    auto pack = ResourcePack::Open(host_.ResourceFilePath(resource));
    if (!pack) return nullptr;
    // Done after the new pack has opened, so a failed open closes nothing. With 32 packs open, the
    // next one closes them all and is then the only one held.
    if (packs_.size() >= kMaxOpenPacks) packs_.clear();
    return &packs_.emplace(resource.Entry.Name, std::move(*pack)).first->second;
}

void AssetLoader::UnloadAsset(const Asset& asset) {
    if (!asset) return;
    const auto found = loaded_.find(asset->path);
    // Comparing the pointer as well as the path refuses an asset from an earlier load whose path
    // has since been loaded afresh.
    if (found == loaded_.end() || found->second.asset != asset) {
        FrameworkLog::Warning("Can not unload asset '" + asset->path + "': it is not loaded.");
        return;
    }
    Release(asset->path);
}

void AssetLoader::Release(const std::string& assetName) {
    const auto found = loaded_.find(assetName);
    if (found == loaded_.end() || --found->second.references > 0) return;
    // Moved out first because erasing the entry destroys its list. Dependencies are then released
    // in turn, which may drop theirs as well.
    const auto dependencies = std::move(found->second.dependencies);
    loaded_.erase(found);
    for (const auto& dependency : dependencies) Release(dependency);
}

}  // namespace framework
