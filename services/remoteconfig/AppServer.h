#pragma once
// The facade through which the game and the scripts read remote-configuration values. It
// knows when the first fetch has ended and, when that fetch failed, keeps a local fallback
// table, read only inside the editor (on a device the service's earlier activated values, or
// empty text, answer).
//
// Contract (main thread):
// - Goes from not loaded to loaded once: when the first fetch ends in any way (a platform that
//   cannot start counts as a failed fetch), at once in editor local mode, or, should the fetch
//   not end in time, valueWaitSeconds after the first asynchronous read that found it not
//   loaded (then as after a failed fetch). It never goes back.
// - GetValue answers at once when loaded; otherwise its callback runs on the main thread once
//   the facade is loaded, which is at most valueWaitSeconds later. Readers are answered in
//   the order they asked.
// A lazily created singleton that lives as long as the process; scripts hold the very object.

#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "platform/engine/Event.h"
#include "services/remoteconfig/CloudServicesSDK.h"

namespace Demo1::Runtime {

class AppServer : public std::enable_shared_from_this<AppServer> {
public:
    AppServer(const AppServer&) = delete;
    AppServer& operator=(const AppServer&) = delete;

    using ValueCallback = std::function<void(const std::string& value)>;

    static AppServer& Instance();

    bool IsLoaded = false;
    bool useLocalData = false;
    // The local table; empty until a failed fetch fills it.
    std::optional<std::map<std::string, std::string>> localDataDic;
    // The platform's real-time updates, key and value.
    RemoteConfigUpdatedEvent OnRemoteConfigUpdated;
    // Longest wait of an asynchronous read, in real seconds.
    float valueWaitSeconds = kDefaultValueWaitSeconds;

    void Init(bool uselocalData);
    // The value when loaded; before that an error is logged and the answer is empty text.
    std::string GetValueSync(const std::string& key);
    // The value once loaded (see the contract).
    void GetValue(const std::string& key, ValueCallback onValue);
    // The editor's local table has no contents of its own: does nothing.
    void LoadLocalData();

    // Back to a fresh process (tests).
    void Reset();

private:
    struct Reader {
        std::string key;
        ValueCallback onValue;
    };

    static constexpr float kDefaultValueWaitSeconds = 10.0f;

    AppServer() = default;
    void OnLoaded(bool success);
    std::string ReadLoaded(const std::string& key) const;

    std::vector<Reader> readers_;
    bool waitStarted_ = false;
};

}  // namespace Demo1::Runtime
