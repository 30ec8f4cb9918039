#pragma once
// Simulated remote-configuration service. A fetch really goes over HTTP: it GETs `serverUrl`,
// whose reply is a JSON object of key to text values (other values count as their JSON text).
// Activation makes the fetched values the active ones and keeps them in the persistent-data
// folder, so a later run reads them before its own fetch. Real-time updates are pushed by the
// test (the server side) and reach the update listener.
// Every answer comes through Deliveries, after `answerDelaySeconds`; the scripted outcome
// fields make the next answers fail. Each call is recorded in Calls(). Main thread only.

#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace framework {
class HttpClient;
}

namespace sdk {

enum class DependencyStatus { Available, UnavailableDisabled, UnavailableInvalid, UnavailableMissing, UnavailableUpdating, UnavailableOther };
enum class FetchTaskState { Completed, Canceled, Faulted };
enum class LastFetchStatus { Success, Failure, Pending };
enum class FetchFailureReason { Unknown, Error, Throttled };

// What a fetch reports when it ends: the task's own end, and the service's last fetch status.
struct FetchReport {
    FetchTaskState task = FetchTaskState::Completed;
    std::string error;  // the fault's text
    LastFetchStatus status = LastFetchStatus::Success;
    FetchFailureReason reason = FetchFailureReason::Unknown;
    std::string throttledUntil;
};

// A real-time update: the keys the server changed, or an error kind.
struct ConfigUpdate {
    std::vector<std::string> updatedKeys;
    std::string error;
};

class RemoteConfigService {
public:
    static RemoteConfigService& Instance();

    // Scripted behaviour (tests and the game's settings).
    std::string serverUrl;
    DependencyStatus dependencyStatus = DependencyStatus::Available;
    double answerDelaySeconds = 0.0;
    // When set, the next fetch ends so without asking the server.
    std::optional<FetchReport> nextFetch;
    // When set, the next activation fails.
    bool nextActivationFails = false;

    void CheckAndFixDependencies(std::function<void(DependencyStatus)> onAnswer);
    // `cacheAgeSeconds` 0 always asks the server.
    void Fetch(double cacheAgeSeconds, std::function<void(const FetchReport&)> onEnd);
    // Makes the fetched values (the last fetch's, with the real-time updates since) the active
    // ones; answers whether the activation succeeded.
    void Activate(std::function<void(bool succeeded)> onEnd);
    // One listener; a second replaces the first.
    void SetUpdateListener(std::function<void(const ConfigUpdate&)> listener);

    // The active keys and values (those of an earlier run until the first activation).
    std::vector<std::string> Keys();
    std::optional<std::string> GetValue(const std::string& key);
    // The time of the last successful fetch, as text.
    const std::string& LastFetchTime() const { return lastFetchTime_; }

    // Server side: new values fetched for the listener, or an error it is told of.
    void PushUpdate(const std::map<std::string, std::string>& values);
    void PushUpdateError(const std::string& kind);

    const std::vector<std::string>& Calls() const { return calls_; }
    // Back to a fresh process (tests): the scripted fields, fetched values, the listener and the
    // open connections go; the active values are read again from the persistent-data folder.
    void Reset();

private:
    RemoteConfigService();
    ~RemoteConfigService();
    framework::HttpClient& Client();
    void EnsureActiveLoaded();
    void PumpWhileFetching();

    std::map<std::string, std::string> fetched_;
    std::map<std::string, std::string> active_;
    bool activeLoaded_ = false;
    std::function<void(const ConfigUpdate&)> listener_;
    std::string lastFetchTime_;
    std::vector<std::string> calls_;
    std::unique_ptr<framework::HttpClient> client_;
};

}  // namespace sdk
