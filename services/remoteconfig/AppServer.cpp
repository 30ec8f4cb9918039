#include "services/remoteconfig/AppServer.h"

#include <fmt/format.h>

#include <utility>

#include "foundations/timer/Timer.h"
#include "platform/engine/Application.h"
#include "platform/engine/Log.h"
#include "services/analytics/TrackFilterConfig.h"
#include "services/remoteconfig/CloudServicesSDK.h"
#include "services/remoteconfig/RemoteConfigHelper.h"
#include "services/remoteconfig/RemoteResourceConfig.h"

namespace Demo1::Runtime {

AppServer& AppServer::Instance() {
    static const std::shared_ptr<AppServer> instance(new AppServer());
    return *instance;
}

void AppServer::Init(bool uselocalData) {
    useLocalData = uselocalData;
    if (useLocalData && engine::Application::isEditor()) {
        IsLoaded = true;
        return;
    }
    CloudServicesSDK& platform = CloudServicesSDK::Instance();
    platform.OnRemoteConfigLoaded.AddListener([this](bool success) { OnLoaded(success); });
    platform.OnRemoteConfigUpdated.AddListener([this](const std::string& key, const std::string& value) {
        OnRemoteConfigUpdated.Invoke(key, value);
    });
    platform.Init();
}

void AppServer::OnLoaded(bool success) {
    if (IsLoaded) return;  // only the first end counts
    if (!success) {
        useLocalData = true;
        localDataDic = std::map<std::string, std::string>{
            {RemoteConfigHelper::GetResourceJsonKey(), RemoteResourceConfig{}.ToJson()},
            {RemoteConfigHelper::GetRulesJsonKey(0), ""},
            {RemoteConfigHelper::GetFilterKey(), TrackFilterConfig{}.ToJson()},
        };
    }
    IsLoaded = true;

    const std::string resourceKey = RemoteConfigHelper::GetResourceJsonKey();
    const std::string resourceValue = GetValueSync(resourceKey);
    if (const auto config = RemoteResourceConfig::FromJson(resourceValue)) {
        RemoteConfigHelper::RemoteResourceVersion = config->ResourceVersion;
        engine::Log::Info("resource " + resourceKey + " : " + resourceValue);
        const std::string rulesKey = RemoteConfigHelper::GetRulesJsonKey(RemoteConfigHelper::RemoteResourceVersion);
        engine::Log::Info("rule " + rulesKey + " : " + GetValueSync(rulesKey));
    }

    for (Reader& reader : std::exchange(readers_, {})) reader.onValue(ReadLoaded(reader.key));
}

std::string AppServer::ReadLoaded(const std::string& key) const {
    if (useLocalData && engine::Application::isEditor()) {
        if (!localDataDic) return "";
        const auto found = localDataDic->find(key);
        return found == localDataDic->end() ? "" : found->second;
    }
    return CloudServicesSDK::Instance().GetValue(key);
}

std::string AppServer::GetValueSync(const std::string& key) {
    if (!IsLoaded) {
        engine::Log::Error("AppServer is not loaded when load key " + key);
        return "";
    }
    return ReadLoaded(key);
}

void AppServer::GetValue(const std::string& key, ValueCallback onValue) {
    if (!onValue) return;
    if (IsLoaded) {
        onValue(ReadLoaded(key));
        return;
    }
    readers_.push_back({key, std::move(onValue)});
    if (waitStarted_) return;
    waitStarted_ = true;
    Ridgefell::Timer::Register(
        valueWaitSeconds,
        [this] {
            if (IsLoaded) return;
            engine::Log::Warning(fmt::format(
                "Remote configuration has not loaded within {} s; reading on as after a failed fetch.", valueWaitSeconds));
            OnLoaded(false);
        },
        {}, false, true);
}

void AppServer::LoadLocalData() {}

void AppServer::Reset() {
    IsLoaded = false;
    useLocalData = false;
    valueWaitSeconds = kDefaultValueWaitSeconds;
    localDataDic.reset();
    OnRemoteConfigUpdated.RemoveAllListeners();
    readers_.clear();
    waitStarted_ = false;
}

}  // namespace Demo1::Runtime
