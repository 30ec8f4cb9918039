#pragma once
// Start-up of the cloud-services platform: the dependency check, the crash-report log hook,
// the first fetch and activation of remote configuration, and its real-time updates; and the
// raw read of a remote value.
//
// Contract (main thread; every answer of the service resumes on the main thread):
// - Init raises OnRemoteConfigLoaded exactly once for its fetch: true when the fetched values
//   were activated, false when the platform cannot start or the fetch or activation fails.
// - The crash-report hook runs on whatever thread logs: error lines only, under one fixed key,
//   cut to crashMessageBytes.
// - OnRemoteConfigUpdated is raised once per key of a real-time update, after activation.
// A lazily created singleton that lives as long as the process. Scripts hold the very object
// and its events (never copies), so their listeners hear the native raises.

#include <chrono>
#include <cstddef>
#include <memory>
#include <string>

#include "platform/engine/Event.h"

namespace Demo1::Runtime {

// The remote-configuration events as the scripts see them: a fetch's end (true after a
// successful activation), and one key and its value of a real-time update. Each is a part of
// its service and is never copied.
class RemoteConfigLoadedEvent : public engine::Event<bool> {
public:
    RemoteConfigLoadedEvent() = default;
    RemoteConfigLoadedEvent(const RemoteConfigLoadedEvent&) = delete;
    RemoteConfigLoadedEvent& operator=(const RemoteConfigLoadedEvent&) = delete;
};
class RemoteConfigUpdatedEvent : public engine::Event<std::string, std::string> {
public:
    RemoteConfigUpdatedEvent() = default;
    RemoteConfigUpdatedEvent(const RemoteConfigUpdatedEvent&) = delete;
    RemoteConfigUpdatedEvent& operator=(const RemoteConfigUpdatedEvent&) = delete;
};

class CloudServicesSDK : public std::enable_shared_from_this<CloudServicesSDK> {
public:
    CloudServicesSDK(const CloudServicesSDK&) = delete;
    CloudServicesSDK& operator=(const CloudServicesSDK&) = delete;

    // The crash reporter's key that holds the latest error line.
    static inline const std::string CrashMessageKey = "last_error_message";

    static CloudServicesSDK& Instance();

    // True once the platform's dependencies are available.
    bool IsInitialized = false;
    RemoteConfigLoadedEvent OnRemoteConfigLoaded;
    RemoteConfigUpdatedEvent OnRemoteConfigUpdated;
    // Longest error line handed to the crash reporter, in bytes (cut on a character boundary).
    std::size_t crashMessageBytes = 1024;

    void Init();
    // The active value of the key; empty text when the service does not hold it.
    std::string GetValue(const std::string& key);

    // Back to a fresh process (tests).
    void Reset();

private:
    CloudServicesSDK() = default;
    void StartRemoteConfig();
    double ElapsedMilliseconds() const;

    std::chrono::steady_clock::time_point remoteConfigSw{};
    std::size_t logHook_ = 0;
    bool hooked_ = false;
};

}  // namespace Demo1::Runtime
