/*
 * Moves values in steps: a fetch or a push fills fetched_, Activate copies that to active_ and
 * writes it to a file, and a later run reads the file on first use. Keys and GetValue look only at
 * active_, so new values stay unseen until they are activated. Deliveries carries both the answers
 * and the pumping of the HTTP client, so a fetch over HTTP advances only as Deliveries runs.
 */
#include "platform/sdk/RemoteConfigService.h"

#include <fmt/format.h>

#include <memory>
#include <nlohmann/json.hpp>
#include <utility>

#include "platform/engine/Application.h"
#include "platform/engine/Log.h"
#include "platform/engine/Time.h"
#include "platform/io/AtomicFile.h"
#include "platform/io/BoundedJson.h"
#include "platform/io/WholeFile.h"
#include "platform/sdk/Deliveries.h"
#include "platform/web/HttpClient.h"

namespace sdk {
namespace {

constexpr const char* kActiveFileName = "remote_config_active.json";

std::string ActiveFilePath() { return engine::Application::persistentDataPath() + "/" + kActiveFileName; }

// The key-to-text object of a reply or of the kept file; nullopt when it is not one.
std::optional<std::map<std::string, std::string>> ReadValues(std::string_view text, std::string_view source) {
    const nlohmann::json json = engine::BoundedJson::Parse(text, source);
    if (!json.is_object()) return std::nullopt;
    std::map<std::string, std::string> values;
    // Text is taken without its JSON quotes, which dump would add; the number 5 becomes "5" and
    // true becomes "true".
    for (const auto& [key, value] : json.items()) values[key] = value.is_string() ? value.get<std::string>() : value.dump();
    return values;
}

// Marks both the task and the last fetch status as failed, so a caller that checks either one sees
// the fault.
FetchReport Faulted(std::string error) {
    FetchReport report;
    report.task = FetchTaskState::Faulted;
    report.error = std::move(error);
    report.status = LastFetchStatus::Failure;
    report.reason = FetchFailureReason::Error;
    return report;
}

}  // namespace

// Defined here, where HttpClient is a complete type; the header only declares it, and the
// unique_ptr member needs the full type to delete it.
RemoteConfigService::RemoteConfigService() = default;
RemoteConfigService::~RemoteConfigService() = default;

RemoteConfigService& RemoteConfigService::Instance() {
    static RemoteConfigService instance;
    return instance;
}

void RemoteConfigService::CheckAndFixDependencies(std::function<void(DependencyStatus)> onAnswer) {
    calls_.push_back("CheckAndFixDependencies");
    // The status is captured now, so changing dependencyStatus later affects only later checks.
    Deliveries::After(answerDelaySeconds, [status = dependencyStatus, onAnswer = std::move(onAnswer)] { onAnswer(status); });
}

void RemoteConfigService::Fetch(double cacheAgeSeconds, std::function<void(const FetchReport&)> onEnd) {
    calls_.push_back(fmt::format("Fetch({})", cacheAgeSeconds));
    if (nextFetch) {
        // Taking the report also clears it, so it serves one fetch. It comes before the address
        // test and works without a server; fetched_ and the last fetch time stay unchanged, even
        // for a scripted success.
        FetchReport report = *std::exchange(nextFetch, std::nullopt);
        Deliveries::After(answerDelaySeconds, [report = std::move(report), onEnd = std::move(onEnd)] {
            onEnd(report);
        });
        return;
    }
    if (serverUrl.empty()) {
        Deliveries::After(answerDelaySeconds, [onEnd = std::move(onEnd)] {
            onEnd(Faulted("no server address is set"));
        });
        return;
    }
    // The lambda is mutable so that onEnd can be moved on to Deliveries; in a const closure the
    // move would be a copy.
    Client().Send("GET", serverUrl, {}, {}, {}, [this, onEnd = std::move(onEnd)](const framework::HttpResponse& reply) mutable {
        FetchReport report;
        if (!reply.Succeeded()) {
            // A completed exchange has a status code to report, such as "HTTP status 404";
            // otherwise the client's own error text is used.
            report = Faulted(reply.Outcome == framework::HttpOutcome::Completed
                                 ? fmt::format("HTTP status {}", reply.StatusCode)
                                 : reply.Error);
        } else if (auto values = ReadValues(std::string_view(reinterpret_cast<const char*>(reply.Body.data()), reply.Body.size()),
                                            "remote configuration reply")) {
            // Replaces the whole map, so keys absent from the reply disappear, including those
            // from earlier pushes.
            fetched_ = std::move(*values);
            lastFetchTime_ = fmt::format("{:.3f}", engine::Time::realtimeExact());
        } else {
            report = Faulted("the reply is not a JSON object");
        }
        Deliveries::After(answerDelaySeconds, [report = std::move(report), onEnd = std::move(onEnd)] {
            onEnd(report);
        });
    });
    PumpWhileFetching();
}

framework::HttpClient& RemoteConfigService::Client() {
    // Made on demand, so a pump step queued before Reset still finds a client to call.
    if (!client_) client_ = std::make_unique<framework::HttpClient>();
    return *client_;
}

// Each step pumps once and queues another only while requests are pending, so the chain ends by
// itself and the next Fetch starts a new one.
void RemoteConfigService::PumpWhileFetching() {
    Deliveries::After(0.0, [this] {
        Client().Pump();
        if (Client().PendingCount() > 0) PumpWhileFetching();
    });
}

void RemoteConfigService::Activate(std::function<void(bool succeeded)> onEnd) {
    calls_.push_back("Activate");
    // Must come before active_ is assigned. Otherwise the first later read would load the file
    // over the activated values, losing them if the write had failed.
    EnsureActiveLoaded();
    const bool succeeded = !std::exchange(nextActivationFails, false);
    if (succeeded) {
        // Copied rather than moved, because later pushes build on fetched_.
        active_ = fetched_;
        engine::AtomicFile::TryWrite(ActiveFilePath(), nlohmann::json(active_).dump());
    }
    Deliveries::After(answerDelaySeconds, [succeeded, onEnd = std::move(onEnd)] { onEnd(succeeded); });
}

void RemoteConfigService::SetUpdateListener(std::function<void(const ConfigUpdate&)> listener) {
    calls_.push_back("SetUpdateListener");
    listener_ = std::move(listener);
}

std::vector<std::string> RemoteConfigService::Keys() {
    EnsureActiveLoaded();
    std::vector<std::string> keys;
    for (const auto& entry : active_) keys.push_back(entry.first);
    return keys;
}

std::optional<std::string> RemoteConfigService::GetValue(const std::string& key) {
    EnsureActiveLoaded();
    const auto found = active_.find(key);
    if (found == active_.end()) return std::nullopt;
    return found->second;
}

// Merges into fetched_: with a=1 and b=2 fetched, pushing b=3 leaves a=1 and b=3 and reports only
// b. The listener has to activate before GetValue shows the change.
void RemoteConfigService::PushUpdate(const std::map<std::string, std::string>& values) {
    ConfigUpdate update;
    for (const auto& [key, value] : values) {
        fetched_[key] = value;
        update.updatedKeys.push_back(key);
    }
    lastFetchTime_ = fmt::format("{:.3f}", engine::Time::realtimeExact());
    Deliveries::After(answerDelaySeconds, [this, update = std::move(update)] {
        // The listener is looked up at delivery, so one set after the push still receives it, and
        // none is called if it was removed meanwhile.
        if (listener_) listener_(update);
    });
}

void RemoteConfigService::PushUpdateError(const std::string& kind) {
    ConfigUpdate update;
    // The key list stays empty; a non-empty error is what tells this update from a normal one.
    update.error = kind;
    Deliveries::After(answerDelaySeconds, [this, update = std::move(update)] {
        if (listener_) listener_(update);
    });
}

void RemoteConfigService::EnsureActiveLoaded() {
    if (activeLoaded_) return;
    // Set before reading, so a missing or unusable file is not tried again until Reset.
    activeLoaded_ = true;
    const auto text = engine::WholeFile::ReadIfPresent(ActiveFilePath(), engine::FileKind::Config);
    // No file is normal before the first activation, so there is no warning and active_ stays
    // empty.
    if (!text) return;
    if (auto values = ReadValues(*text, kActiveFileName)) {
        active_ = std::move(*values);
    } else {
        engine::Log::Warning(std::string("The kept remote configuration values are not a JSON object: ") + kActiveFileName);
    }
}

void RemoteConfigService::Reset() {
    serverUrl.clear();
    dependencyStatus = DependencyStatus::Available;
    answerDelaySeconds = 0.0;
    nextFetch.reset();
    nextActivationFails = false;
    fetched_.clear();
    active_.clear();
    activeLoaded_ = false;
    listener_ = nullptr;
    client_.reset();
    lastFetchTime_.clear();
    calls_.clear();
}

}  // namespace sdk
