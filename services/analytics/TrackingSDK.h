#pragma once
// The product-analytics gate. Init starts the service in save-only status (events kept on
// the device) and then decides, once remote configuration has answered, whether it may send:
// normal when the remote switch "TD_SDK_Enable" is on, the install is younger than
// expiredInMinutes and the country filter lets this player send; stop otherwise. The country
// verdict is drawn once per install and kept in the settings store; a filter that cannot be
// read (no value after a failed fetch, or not a record) gives no stored verdict, so a later
// start asks again. A change of the remote switch while the game runs decides again.
// Main thread; every wait resumes on the main thread. A lazily created singleton that lives as
// long as the process; scripts hold the very object.

#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace Demo1::Runtime {

class TrackingSDK : public std::enable_shared_from_this<TrackingSDK> {
public:
    TrackingSDK(const TrackingSDK&) = delete;
    TrackingSDK& operator=(const TrackingSDK&) = delete;

    static TrackingSDK& Instance();

    // Age of the install, in minutes, from which the service stops sending (21 days).
    int expiredInMinutes = 30240;
    // The country verdict: 0 not decided, 1 send, 2 do not send.
    int filterResult = 0;
    // The remote switch as last read.
    bool Enable = false;

    void Init();
    // Reads the switch, the age and the filter, then sets the tracking status.
    void UpdateEnable();
    void OnRemoteConfigUpdated(const std::string& key, const std::string& value);
    // Actions run before every Track, in the order added.
    void AddBeforeTrackAction(std::function<void()> action);
    // Properties are a JSON object text.
    void Track(const std::string& eventName, const std::string& properties);
    void Track(const std::string& eventName);
    void SetSuperProperties(const std::string& properties);
    void UserSet(const std::string& properties);
    void UserSetOnce(const std::string& properties);
    std::string GetDistinctId();
    bool CheckExpired();
    // Calls back with true when the player is filtered out; does not call back when no verdict
    // can be made.
    void CheckFilter(std::function<void(bool filtered)> onVerdict);

    // Back to a fresh process (tests).
    void Reset();

private:
    TrackingSDK() = default;

    std::vector<std::function<void()>> beforeTrackAction;
};

}  // namespace Demo1::Runtime
