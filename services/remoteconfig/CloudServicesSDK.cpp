/*
 * Starts the cloud platform and remote configuration as a chain of callbacks: the dependency check
 * leads to StartRemoteConfig, the fetch to an activation, and the end of the chain is raised
 * through OnRemoteConfigLoaded. A second path, the update listener, is set before the fetch; it
 * activates a pushed configuration and raises OnRemoteConfigUpdated for its keys. The stages share
 * one stopwatch, remoteConfigSw, restarted as each begins, so a logged time covers one stage and
 * not the whole start-up.
 */
#include "services/remoteconfig/CloudServicesSDK.h"

#include <fmt/format.h>
#include <utf8.h>

#include "platform/engine/Log.h"
#include "platform/sdk/CrashReporter.h"
#include "platform/sdk/RemoteConfigService.h"
#include "services/analytics/VoAnalytics.h"

namespace Demo1::Runtime {
namespace {

sdk::RemoteConfigService& Service() { return sdk::RemoteConfigService::Instance(); }

// There is no default case: a status outside the listed ones leaves the switch and gets the same
// text as UnavailableOther.
std::string StatusName(sdk::DependencyStatus status) {
    switch (status) {
        case sdk::DependencyStatus::Available: return "Available";
        case sdk::DependencyStatus::UnavailableDisabled: return "UnavailableDisabled";
        case sdk::DependencyStatus::UnavailableInvalid: return "UnavailableInvalid";
        case sdk::DependencyStatus::UnavailableMissing: return "UnavailableMissing";
        case sdk::DependencyStatus::UnavailableUpdating: return "UnavailableUpdating";
        case sdk::DependencyStatus::UnavailableOther: break;
    }
    return "UnavailableOther";
}

// At most `limit` bytes of the text, without a cut character at the end.
std::string CutText(const std::string& text, std::size_t limit) {
    if (text.size() <= limit) return text;
    std::string cut = text.substr(0, limit);
    // The byte cut can split a UTF-8 character, so everything from the first invalid sequence on
    // is dropped. With a limit of 4, "abcé" (5 bytes) is first cut to "abc" plus half of the "é",
    // and "abc" remains. An invalid byte earlier in a long text ends it there too; text within the
    // limit is returned unchecked.
    cut.erase(utf8::find_invalid(cut.begin(), cut.end()), cut.end());
    return cut;
}

}  // namespace

CloudServicesSDK& CloudServicesSDK::Instance() {
    // Built with new because the constructor is private and make_shared could not reach it. A
    // shared_ptr has to own the object for shared_from_this to work.
    static const std::shared_ptr<CloudServicesSDK> instance(new CloudServicesSDK());
    return *instance;
}

// Uses the steady clock, so a change of the device's time cannot distort the measured stage.
double CloudServicesSDK::ElapsedMilliseconds() const {
    return std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - remoteConfigSw).count();
}

void CloudServicesSDK::Init() {
    remoteConfigSw = std::chrono::steady_clock::now();
    Service().CheckAndFixDependencies([this](sdk::DependencyStatus status) {
        if (status != sdk::DependencyStatus::Available) {
            engine::Log::Error("Could not resolve all cloud services dependencies: " + StatusName(status));
            // Nothing will be fetched: readers waiting for the first fetch go on as after a failed one.
            OnRemoteConfigLoaded.Invoke(false);
            return;
        }
        // A repeated Init must not add a second listener, or each error line would be recorded
        // twice.
        if (!hooked_) {
            hooked_ = true;
            logHook_ = engine::Log::AddListener([this](const engine::LogEntry& entry) {
                if (entry.level != engine::LogLevel::Error) return;
                const std::string message = CutText(entry.message, crashMessageBytes);
                // The key is set before the exception is recorded, so it already holds this
                // message when the record is made.
                sdk::CrashReporter::SetCustomKey(CrashMessageKey, message);
                sdk::CrashReporter::RecordException(message);
            });
        }
        IsInitialized = true;
        engine::Log::Info(fmt::format("Cloud services started in {:.0f} ms", ElapsedMilliseconds()));
        StartRemoteConfig();
    });
}

void CloudServicesSDK::StartRemoteConfig() {
    // Restarted so that the fetch time leaves out the dependency check.
    remoteConfigSw = std::chrono::steady_clock::now();
    Service().SetUpdateListener([this](const sdk::ConfigUpdate& update) {
        if (!update.error.empty()) {
            engine::Log::Error(fmt::format("Error occurred while listening: {0}", update.error));
            return;
        }
        engine::Log::Info(fmt::format("Auto-fetch has received a new config. Updated keys: {0}",
                                      fmt::join(update.updatedKeys, ", ")));
        // New values can be read only after activation, so the keys are announced from its
        // callback. They are copied into it because `update` is a reference that need not outlive
        // this listener call.
        Service().Activate([this, keys = update.updatedKeys](bool) {
            engine::Log::Info(fmt::format("Remote data loaded and ready (last fetch time {0}).", Service().LastFetchTime()));
            for (const std::string& key : keys) OnRemoteConfigUpdated.Invoke(key, GetValue(key));
        });
    });
    engine::Log::Info("Fetching data...");
    Service().Fetch(0.0, [this](const sdk::FetchReport& report) {
        switch (report.task) {
            case sdk::FetchTaskState::Canceled: engine::Log::Info("Fetch canceled."); break;
            case sdk::FetchTaskState::Faulted: engine::Log::Info("Fetch encountered an error." + report.error); break;
            case sdk::FetchTaskState::Completed: engine::Log::Info("Fetch completed successfully!"); break;
        }
        engine::Log::Info(fmt::format("fetchTask耗时{0}毫秒", static_cast<long long>(ElapsedMilliseconds())));
        remoteConfigSw = std::chrono::steady_clock::now();
        // The task state and the fetch status are separate answers: a task can complete and still
        // report a failed or pending fetch, so true is raised only after both checks and the
        // activation.
        if (report.task != sdk::FetchTaskState::Completed) {
            OnRemoteConfigLoaded.Invoke(false);
            return;
        }
        switch (report.status) {
            case sdk::LastFetchStatus::Success:
                Service().Activate([this](bool activated) {
                    if (!activated) {
                        // Logged as an error, so the hook added in Init also passes this line to
                        // the crash reporter.
                        engine::Log::Error("Activating the fetched remote configuration failed.");
                        OnRemoteConfigLoaded.Invoke(false);
                        return;
                    }
                    OnRemoteConfigLoaded.Invoke(true);
                    // Read after the raise, so the reported time includes the work of the
                    // OnRemoteConfigLoaded listeners as well as the activation.
                    const double ms = ElapsedMilliseconds();
                    Ridgefell::VoAnalytics::LogEvent("RemoteConfig", "Ready", static_cast<float>(ms));
                    engine::Log::Info(fmt::format("remote config ready耗时{0}毫秒", static_cast<long long>(ms)));
                });
                break;
            case sdk::LastFetchStatus::Failure:
                // Other failure reasons get no log line of their own, but the raise below still
                // releases the waiting readers.
                if (report.reason == sdk::FetchFailureReason::Throttled)
                    engine::Log::Info("Fetch throttled until " + report.throttledUntil);
                else if (report.reason == sdk::FetchFailureReason::Error)
                    engine::Log::Info("Fetch failed for unknown reason ");
                OnRemoteConfigLoaded.Invoke(false);
                break;
            case sdk::LastFetchStatus::Pending:
                engine::Log::Info("Latest Fetch call still pending.");
                OnRemoteConfigLoaded.Invoke(false);
                break;
        }
    });
}

// A key that is not held and a key whose value is empty look the same to the caller.
std::string CloudServicesSDK::GetValue(const std::string& key) { return Service().GetValue(key).value_or(""); }

void CloudServicesSDK::Reset() {
    // logHook_ means something only while hooked_ is true. Clearing the flag lets the next Init
    // add the hook again.
    if (hooked_) engine::Log::RemoveListener(logHook_);
    hooked_ = false;
    IsInitialized = false;
    OnRemoteConfigLoaded.RemoveAllListeners();
    OnRemoteConfigUpdated.RemoveAllListeners();
}

}  // namespace Demo1::Runtime
