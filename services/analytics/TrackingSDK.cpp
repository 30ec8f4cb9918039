/*
 * Decides whether product analytics may send, and passes events and properties on to the service.
 * Init and each change of the remote switch lead to UpdateEnable, which reads the switch, then the
 * install age, then the country filter, and sets one status from all three. The steps are chained
 * through callbacks: when the switch text or the filter record is unreadable, the chain ends and
 * the status stays as it was. Track and the property calls do not look at the verdict themselves.
 */
#include "services/analytics/TrackingSDK.h"

#include <fmt/format.h>

#include <algorithm>
#include <optional>
#include <utility>

#include "platform/engine/DateTime.h"
#include "platform/engine/Log.h"
#include "platform/engine/Random.h"
#include "platform/sdk/ProductAnalyticsSdk.h"
#include "platform/settings/SettingsStore.h"
#include "services/analytics/TrackFilterConfig.h"
#include "services/analytics/VoAnalytics.h"
#include "services/device/AppInfo.h"
#include "services/remoteconfig/AppServer.h"
#include "services/remoteconfig/RemoteConfigHelper.h"

namespace Demo1::Runtime {
namespace {

// Automatic tracking of app start (1), app end (2) and app install (32).
constexpr int kAutoTrackMask = 35;
constexpr const char* kFilterVerdictKey = "TrackFilterConfig";

const char* TrueFalse(bool value) { return value ? "True" : "False"; }

// The whole text must be the word, in any letter case: "True" gives true, "1" or " true" gives no
// value. The unsigned char parameter matters, since std::tolower is undefined for most negative
// values.
std::optional<bool> ParseBoolean(std::string text) {
    std::transform(text.begin(), text.end(), text.begin(), [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
    if (text == "true") return true;
    if (text == "false") return false;
    return std::nullopt;
}

void StoreVerdict(int verdict) {
    engine::SettingsStore& store = engine::SettingsStore::Player();
    store.SetInt(kFilterVerdictKey, verdict);
    store.Save();
}

}  // namespace

TrackingSDK& TrackingSDK::Instance() {
    static const std::shared_ptr<TrackingSDK> instance(new TrackingSDK());
    return *instance;
}

void TrackingSDK::Init() {
    sdk::ProductAnalyticsSdk::Init();
    // The region has to be set before UpdateEnable, because CheckFilter matches it against the
    // country lists.
    AppInfo::Instance().CountryCode = sdk::ProductAnalyticsSdk::LocalRegion();
    sdk::ProductAnalyticsSdk::SetTrackStatus(sdk::TrackStatus::SaveOnly);
    sdk::ProductAnalyticsSdk::EnableAutoTrack(kAutoTrackMask);
    AppServer::Instance().OnRemoteConfigUpdated.AddListener(
        [this](const std::string& key, const std::string& value) { OnRemoteConfigUpdated(key, value); });
    UpdateEnable();
}

// A change of the filter record alone does not decide again.
void TrackingSDK::OnRemoteConfigUpdated(const std::string& key, const std::string& /*value*/) {
    if (key == RemoteConfigHelper::GetTDSDKEnableKey()) UpdateEnable();
}

void TrackingSDK::UpdateEnable() {
    AppServer::Instance().GetValue(RemoteConfigHelper::GetTDSDKEnableKey(), [this](const std::string& value) {
        engine::Log::Info("TD SDK Enable:" + value);
        const std::optional<bool> enable = ParseBoolean(value);
        if (!enable) {
            engine::Log::Warning("TD SDK Enable is not a boolean text; the tracking status stays as it is.");
            return;
        }
        Enable = *enable;
        const bool expired = CheckExpired();
        engine::Log::Info(std::string("Expired :") + TrueFalse(expired));
        CheckFilter([this, expired](bool filtered) {
            engine::Log::Info(std::string("filter :") + TrueFalse(filtered));
            // Enable is read when the filter answers, so a newer switch value counts, while the
            // age is the one taken before. The filter runs even with the switch off, so a verdict
            // can be drawn and stored then.
            sdk::ProductAnalyticsSdk::SetTrackStatus(Enable && !expired && !filtered ? sdk::TrackStatus::Normal
                                                                                     : sdk::TrackStatus::Stop);
        });
    });
}

bool TrackingSDK::CheckExpired() {
    // The limit itself counts as expired: 30240 minutes is 21 * 24 * 60.
    return (engine::DateTime::Now() - AppInfo::Instance().InstallTime).TotalMinutes() >= expiredInMinutes;
}

void TrackingSDK::CheckFilter(std::function<void(bool filtered)> onVerdict) {
    // The field is reloaded at each call, so only a stored verdict carries over to the next one.
    filterResult = engine::SettingsStore::Player().GetInt(kFilterVerdictKey, 0);
    if (filterResult != 0) {
        onVerdict(filterResult != 1);
        return;
    }
    AppServer::Instance().GetValue(RemoteConfigHelper::GetFilterKey(), [this, onVerdict = std::move(onVerdict)](const std::string& value) {
        const std::string& country = AppInfo::Instance().CountryCode;
        if (value.empty()) {
            engine::Log::Info("请求失败，用户被过滤");
            filterResult = 2;
            Ridgefell::VoAnalytics::LogEvent("CountryFilter", country, std::string("Fail"));
            // After a failed fetch the missing value says nothing about this player: filtered
            // for this run only, and asked again at the next start.
            if (!AppServer::Instance().useLocalData) StoreVerdict(filterResult);
            onVerdict(true);
            return;
        }
        const std::optional<TrackFilterConfig> config = TrackFilterConfig::FromJson(value);
        if (!config) {
            engine::Log::Warning("TrackFilterConfig is not a filter record; no verdict this time.");
            // Returns without calling back, so the status set earlier, such as save-only, remains.
            return;
        }
        int percentage = config->DefaultPercentage;
        // The first filter that lists the country wins. With default 10, a filter of 50 for US and
        // then one of 20 for US and DE, US gets 50, DE 20 and FR 10.
        for (const TrackFilterConfig_Country& filter : config->CountryFilters) {
            if (std::find(filter.Countries.begin(), filter.Countries.end(), country) == filter.Countries.end()) continue;
            percentage = filter.Percentage;
            engine::Log::Info(fmt::format("{0} {1}%", country, percentage));
            break;
        }
        // With 30 percent, a random value of 0.25 sends (25 <= 30) and 0.42 does not.
        const bool send = engine::Random::value() * 100.0f <= static_cast<float>(percentage);
        filterResult = send ? 1 : 2;
        engine::Log::Info(std::string("过滤结果为 ") + (send ? "发送" : "不发送"));
        Ridgefell::VoAnalytics::LogEvent("CountryFilter", country, std::string(send ? "Send" : "NoSend"));
        // Once stored, the verdict stands even if the percentages change later.
        StoreVerdict(filterResult);
        onVerdict(filterResult != 1);
    });
}

void TrackingSDK::AddBeforeTrackAction(std::function<void()> action) {
    if (action) beforeTrackAction.push_back(std::move(action));
}

void TrackingSDK::Track(const std::string& eventName, const std::string& properties) {
    // An action must not call Track, which would recurse, nor add actions, which could move the
    // vector during the loop.
    for (const auto& action : beforeTrackAction) action();
    sdk::ProductAnalyticsSdk::Track(eventName, properties);
}

void TrackingSDK::Track(const std::string& eventName) { Track(eventName, "{}"); }

void TrackingSDK::SetSuperProperties(const std::string& properties) { sdk::ProductAnalyticsSdk::SetSuperProperties(properties); }
void TrackingSDK::UserSet(const std::string& properties) { sdk::ProductAnalyticsSdk::UserSet(properties); }
void TrackingSDK::UserSetOnce(const std::string& properties) { sdk::ProductAnalyticsSdk::UserSetOnce(properties); }
std::string TrackingSDK::GetDistinctId() { return sdk::ProductAnalyticsSdk::GetDistinctId(); }

void TrackingSDK::Reset() {
    filterResult = 0;
    Enable = false;
    beforeTrackAction.clear();
}

}  // namespace Demo1::Runtime
