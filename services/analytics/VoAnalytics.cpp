/*
 * Turns each LogEvent call into an AnalyticsEvent and puts it in AnalyticsMessageQueue, whose
 * per-frame step later hands it to the current sink. The overloads differ in the form they set and
 * in the value field they fill. Custom dimensions take the same queue, so they keep their place
 * among the events; attribution calls skip it. The sink slot is the only state held here.
 */
#include "services/analytics/VoAnalytics.h"

#include <utility>

#include "platform/engine/Log.h"
#include "platform/sdk/AttributionSdk.h"
#include "platform/sdk/DesignEventSdk.h"
#include "platform/settings/SettingsStore.h"
#include "services/analytics/AnalyticsFanout.h"
#include "services/analytics/AnalyticsMessageQueue.h"

namespace Ridgefell {
namespace {

// The framework's settings key of the player's A/B tag.
constexpr const char* kUserTestTagKey = "UserTestTag";

// The default fan-out is made once, at first use; setting a null sink does not bring it back.
std::shared_ptr<AnalyticsSink>& SinkSlot() {
    static std::shared_ptr<AnalyticsSink> sink = std::make_shared<AnalyticsFanout>();
    return sink;
}

AnalyticsEvent MakeEvent(AnalyticsEvent::Form form, const std::string& name, const std::string& key) {
    AnalyticsEvent event;
    event.form = form;
    // With a tag "B_" the name "Login" becomes "B_Login"; without a stored tag it stays "Login".
    // The tag is fixed here, so a change while the event waits has no effect on it.
    event.name = engine::SettingsStore::Framework().GetString(kUserTestTagKey, "") + name;
    event.key = key;
    return event;
}

}  // namespace

void VoAnalytics::LogEvent(const std::string& name) {
    Enqueue(MakeEvent(AnalyticsEvent::Form::Name, name, ""));
}

void VoAnalytics::LogEvent(const std::string& name, const std::string& key) {
    Enqueue(MakeEvent(AnalyticsEvent::Form::NameKey, name, key));
}

void VoAnalytics::LogEvent(const std::string& name, const std::string& key, const std::string& value) {
    AnalyticsEvent event = MakeEvent(AnalyticsEvent::Form::Text, name, key);
    event.text = value;
    Enqueue(std::move(event));
}

void VoAnalytics::LogEvent(const std::string& name, const std::string& key, int value) {
    AnalyticsEvent event = MakeEvent(AnalyticsEvent::Form::Integer, name, key);
    event.integer = value;
    Enqueue(std::move(event));
}

void VoAnalytics::LogEvent(const std::string& name, const std::string& key, float value) {
    AnalyticsEvent event = MakeEvent(AnalyticsEvent::Form::Float, name, key);
    event.number = value;
    Enqueue(std::move(event));
}

void VoAnalytics::LogEvent(const std::string& name, const std::string& key, const std::string& value,
                           const std::string& /*testValue*/) {
    LogEvent(name, key, value);
}

void VoAnalytics::SetCustomDimension(int index, const std::string& customDimension) {
    // Both values are captured by copy, as the action runs after the caller has returned.
    AnalyticsMessageQueue::Instance().Enqueue([index, customDimension] {
        if (index < 1 || index > 3) {
            engine::Log::Error("Unknown custom dimension index: " + std::to_string(index));
            return;
        }
        sdk::DesignEventSdk::SetCustomDimension(index, customDimension);
    });
}

void VoAnalytics::AttributionLogEvent(const std::string& name) { sdk::AttributionSdk::TrackEvent(name); }

void VoAnalytics::AttributionLogEvent(const std::string& name, const std::string& productId, bool isRestored) {
    sdk::AttributionSdk::TrackPurchase(name, productId, isRestored);
}

void VoAnalytics::TestEvent(const std::string& /*name*/, const std::string& /*key*/, const std::string& /*value*/,
                            const std::string& /*TestValue*/) {}

void VoAnalytics::Output2Json(const std::string& /*name*/, const std::string& /*key*/, const std::string& /*value*/) {}

void VoAnalytics::SetSink(std::shared_ptr<AnalyticsSink> sink) { SinkSlot() = std::move(sink); }

std::shared_ptr<AnalyticsSink> VoAnalytics::Sink() { return SinkSlot(); }

void VoAnalytics::Enqueue(AnalyticsEvent event) {
    AnalyticsMessageQueue::Instance().Enqueue([event = std::move(event)] {
        // The sink is looked up when the event leaves the queue, so SetSink also redirects events
        // already waiting, and with a null sink they are dropped. The local shared_ptr keeps the
        // sink alive if Send replaces it.
        if (const std::shared_ptr<AnalyticsSink> sink = SinkSlot()) sink->Send(event);
    });
}

}  // namespace Ridgefell
