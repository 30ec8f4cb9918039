#pragma once
// The scripts' asset loader over the framework's resource component: asynchronous loads with
// one first-in first-out queue of callbacks per asset path (every call issues a load request;
// the first completion of a path answers every caller waiting for it, in request order, and
// later completions find the queue empty), the synchronous load, release, and readiness
// queries. Its requests carry the user data "ResourceLoader"; completions of other requesters
// are ignored. Static state for the life of the process; main thread only. Without a resource
// component a load fails at once, logged.

#include <deque>
#include <functional>
#include <string>
#include <unordered_map>

#include "platform/framework/resource/LoadAssetCallbacks.h"

namespace Ridgefell {

struct ResourceLoaderCallback {
    // Asset name, the asset.
    std::function<void(std::string, framework::Asset)> Success;
    // Asset name, error message.
    std::function<void(std::string, std::string)> Fail;
};

class ResourceLoader {
public:
    static inline const std::string Sender = "ResourceLoader";

    static void LoadAsset(const std::string& assetPath, const std::string& assetType,
                          std::function<void(std::string, framework::Asset)> success,
                          std::function<void(std::string, std::string)> fail);
    // The asset or null ("LoadAsset为空:" + path logged).
    static framework::Asset LoadAsset(const std::string& assetPath, const std::string& assetType);
    // Hands one load of the asset back to the resource component.
    static void UnloadAsset(const framework::Asset& asset);
    // Destroys every unused pooled instance (the UI forms' pool).
    static void UnloadAllUnused();

    // Each logs its answer (error level, as the start-up messages are).
    static bool IsResourceReady(const std::string& resourceName);
    static bool IsAssetReady(const std::string& assetPath);
    // True at once in editor resource mode; else the group of the resource component, or of
    // the temporary check record; false when neither has it.
    static bool IsResourceGroupReady(const std::string& groupName);
    static bool IsNetError();

    // Callbacks waiting for loads of the path.
    static int WaitingCount(const std::string& assetPath);

private:
    static const framework::LoadAssetCallbacks& Callbacks();
    static void OnLoadSuccess(const std::string& assetName, const framework::Asset& asset, float duration,
                              const framework::UserData& userData);
    static void OnLoadFailure(const std::string& assetName, framework::LoadResourceStatus status,
                              const std::string& errorMessage, const framework::UserData& userData);
    // Takes the waiting callbacks of the path.
    static std::deque<ResourceLoaderCallback> Take(const std::string& assetName);

    static inline std::unordered_map<std::string, std::deque<ResourceLoaderCallback>> CallbackDict;
};

}  // namespace Ridgefell
