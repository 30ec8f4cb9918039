/*
 * Keeps the callers of asynchronous loads in CallbackDict until the resource component reports
 * back. LoadAsset queues the callbacks under the path and issues the request with the Sender mark;
 * OnLoadSuccess or OnLoadFailure checks that mark, empties the path's queue through Take and calls
 * what was in it. The synchronous load and the readiness queries go straight to the component and
 * do not touch the queues. CallbackDict has no lock, which is why calls have to stay on the main
 * thread.
 */
#include "startup/loaders/ResourceLoader.h"

#include <fmt/format.h>

#include "platform/engine/Log.h"
#include "startup/entry/GameEntry.h"

namespace Ridgefell {

const framework::LoadAssetCallbacks& ResourceLoader::Callbacks() {
    static const framework::LoadAssetCallbacks callbacks{&ResourceLoader::OnLoadSuccess,
                                                         &ResourceLoader::OnLoadFailure};
    return callbacks;
}

void ResourceLoader::LoadAsset(const std::string& assetPath, const std::string& assetType,
                               std::function<void(std::string, framework::Asset)> success,
                               std::function<void(std::string, std::string)> fail) {
    // Queued before the request, so that a completion arriving inside the call below still finds
    // these callbacks.
    CallbackDict[assetPath].push_back({std::move(success), std::move(fail)});
    const auto& resource = GameEntry::Resource();
    if (!resource) {
        engine::Log::Error("LoadAsset " + assetPath + ": there is no resource component.");
        // Goes through the normal failure path, so callers already queued for the path are
        // answered too; the Sender mark is needed, or OnLoadFailure would ignore the call.
        OnLoadFailure(assetPath, framework::LoadResourceStatus::NotReady, "there is no resource component",
                      framework::UserData(Sender));
        return;
    }
    resource->LoadAsset(assetPath, assetType, Callbacks(), framework::UserData(Sender));
}

framework::Asset ResourceLoader::LoadAsset(const std::string& assetPath, const std::string& assetType) {
    const auto& resource = GameEntry::Resource();
    framework::Asset asset = resource ? resource->LoadAsset(assetPath, assetType) : nullptr;
    if (!asset) engine::Log::Error("LoadAsset为空:" + assetPath);
    return asset;
}

void ResourceLoader::UnloadAsset(const framework::Asset& asset) {
    if (const auto& resource = GameEntry::Resource()) resource->UnloadAsset(asset);
}

void ResourceLoader::UnloadAllUnused() {
    if (const auto& ui = GameEntry::UI()) ui->Manager().ReleaseAllUnused();
}

bool ResourceLoader::IsResourceReady(const std::string& resourceName) {
    const auto& resource = GameEntry::Resource();
    const bool ready = resource && resource->IsResourceReady(resourceName);
    engine::Log::Error(fmt::format("资源{}准备完成:{}", resourceName, ready));
    return ready;
}

bool ResourceLoader::IsAssetReady(const std::string& assetPath) {
    const auto& resource = GameEntry::Resource();
    const bool ready = resource && resource->IsAssetReady(assetPath);
    engine::Log::Error(fmt::format("资源{}准备完成:{}", assetPath, ready));
    return ready;
}

bool ResourceLoader::IsResourceGroupReady(const std::string& groupName) {
    if (const auto& base = GameEntry::Base(); base && base->EditorResourceMode()) return true;
    const auto& resource = GameEntry::Resource();
    auto group = resource ? resource->GetResourceGroup(groupName) : nullptr;
    // The temporary record is asked only when the first lookup gives no group; a group that is
    // found but not ready settles the answer as false.
    if (!group && resource) group = resource->GetTempResourceGroup(groupName);
    const bool ready = group && group->Ready();
    engine::Log::Error(fmt::format("资源组 {}准备完成:{}", groupName, ready));
    return ready;
}

bool ResourceLoader::IsNetError() {
    const auto& resource = GameEntry::Resource();
    return resource && resource->IsNetError();
}

int ResourceLoader::WaitingCount(const std::string& assetPath) {
    // Uses find instead of operator[], so that asking about a path does not add an empty queue for
    // it.
    const auto found = CallbackDict.find(assetPath);
    return found == CallbackDict.end() ? 0 : static_cast<int>(found->second.size());
}

std::deque<ResourceLoaderCallback> ResourceLoader::Take(const std::string& assetName) {
    const auto found = CallbackDict.find(assetName);
    if (found == CallbackDict.end()) return {};
    // Moved out before the erase, which destroys the stored queue; while the callbacks run,
    // WaitingCount for the path is therefore 0 unless one of them loads it again.
    std::deque<ResourceLoaderCallback> waiting = std::move(found->second);
    CallbackDict.erase(found);
    return waiting;
}

void ResourceLoader::OnLoadSuccess(const std::string& assetName, const framework::Asset& asset, float,
                                   const framework::UserData& userData) {
    if (!userData.Is(Sender)) return;
    // Taken first: a callback may load the same path again, which waits for its own completion.
    for (const auto& callback : Take(assetName))
        if (callback.Success) callback.Success(assetName, asset);
}

void ResourceLoader::OnLoadFailure(const std::string& assetName, framework::LoadResourceStatus,
                                   const std::string& errorMessage, const framework::UserData& userData) {
    if (!userData.Is(Sender)) return;
    // With two callers queued, one failure answers both with the same message; a caller that gave
    // no fail callback is skipped.
    for (const auto& callback : Take(assetName))
        if (callback.Fail) callback.Fail(assetName, errorMessage);
}

}  // namespace Ridgefell
