#pragma once
// The events of the framework's scene component, raised through the event component (queued:
// they reach their handlers at its next dispatch, on the main thread). Each carries the scene's
// asset name and the user data of the load request.

#include <string>

#include "platform/framework/event/GameEventArgs.h"
#include "platform/framework/event/UserData.h"

namespace framework {

class LoadSceneSuccessEventArgs : public GameEventArgs {
public:
    static constexpr int EventId = EventIdOf("framework::LoadSceneSuccessEventArgs");
    int Id() const override { return EventId; }

    std::string SceneAssetName;
    float Duration = 0;  // seconds from the request
    framework::UserData UserData;
};

class LoadSceneFailureEventArgs : public GameEventArgs {
public:
    static constexpr int EventId = EventIdOf("framework::LoadSceneFailureEventArgs");
    int Id() const override { return EventId; }

    std::string SceneAssetName;
    std::string ErrorMessage;
    framework::UserData UserData;
};

// Progress of a load, from 0 to 1.
class LoadSceneUpdateEventArgs : public GameEventArgs {
public:
    static constexpr int EventId = EventIdOf("framework::LoadSceneUpdateEventArgs");
    int Id() const override { return EventId; }

    std::string SceneAssetName;
    float Progress = 0;
    framework::UserData UserData;
};

// One dependency asset of the scene has loaded.
class LoadSceneDependencyAssetEventArgs : public GameEventArgs {
public:
    static constexpr int EventId = EventIdOf("framework::LoadSceneDependencyAssetEventArgs");
    int Id() const override { return EventId; }

    std::string SceneAssetName;
    std::string DependencyAssetName;
    int LoadedCount = 0;
    int TotalCount = 0;
    framework::UserData UserData;
};

}  // namespace framework
