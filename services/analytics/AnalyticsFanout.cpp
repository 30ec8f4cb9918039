/*
 * Translates one analytics event into the call shape of each of three services. Send passes the
 * event to one helper per service, and each helper checks for itself whether its service can take
 * it, so one that is not ready doesn't hold up the others. The event's form decides which of its
 * value fields is read.
 */
#include "services/analytics/AnalyticsFanout.h"

#include <cstdint>
#include <string>

#include "platform/engine/Application.h"
#include "platform/engine/Culture.h"
#include "platform/engine/NumberText.h"
#include "platform/sdk/CloudAnalyticsSdk.h"
#include "platform/sdk/DesignEventSdk.h"
#include "platform/sdk/SocialNetworkSdk.h"
#include "services/remoteconfig/CloudServicesSDK.h"

namespace Ridgefell {
namespace {

using Form = AnalyticsEvent::Form;

// Used for both the design and the social texts, so a float reads the same in the two services.
std::string FloatText(float value) { return engine::NumberText::FormatRoundTrip(value, engine::Culture::Invariant()); }

void SendToCloud(const AnalyticsEvent& e) {
    // An event that comes before the cloud platform has started is dropped for this service; it is
    // not kept for later.
    if (!Demo1::Runtime::CloudServicesSDK::Instance().IsInitialized) return;
    switch (e.form) {
        case Form::Name: sdk::CloudAnalyticsSdk::LogEvent(e.name); break;
        case Form::NameKey: sdk::CloudAnalyticsSdk::LogEvent(e.name, e.key, std::string("trigger")); break;
        case Form::Text: sdk::CloudAnalyticsSdk::LogEvent(e.name, e.key, e.text); break;
        // The casts widen the value to the 64-bit integer or double passed as the parameter, so
        // numbers reach this service as numbers and not as text.
        case Form::Integer: sdk::CloudAnalyticsSdk::LogEvent(e.name, e.key, static_cast<std::int64_t>(e.integer)); break;
        case Form::Float: sdk::CloudAnalyticsSdk::LogEvent(e.name, e.key, static_cast<double>(e.number)); break;
    }
}

void SendToDesign(const AnalyticsEvent& e) {
    // The parts are joined by colons: name "level", key "start" and integer 3 give
    // "level:start:3". A bare name has no key and sends nothing here.
    const std::string prefix = e.name + ":" + e.key;
    switch (e.form) {
        case Form::Name: break;
        case Form::NameKey: sdk::DesignEventSdk::AddDesignEvent(prefix); break;
        case Form::Text: sdk::DesignEventSdk::AddDesignEvent(prefix + ":" + e.text); break;
        case Form::Integer: sdk::DesignEventSdk::AddDesignEvent(prefix + ":" + std::to_string(e.integer)); break;
        case Form::Float: sdk::DesignEventSdk::AddDesignEvent(prefix + ":" + FloatText(e.number)); break;
    }
}

// The text form: under the plain name with the key as parameter when the value is empty,
// else under name_key with one parameter named by the value.
void SendTextToSocial(const std::string& name, const std::string& key, const std::string& value) {
    // Name "level" and key "start" with the value "easy" log "level_start" with the parameter
    // easy=easy; with an empty value they log "level" with the parameter "start".
    if (value.empty())
        sdk::SocialNetworkSdk::LogAppEvent(name, {{key, ""}});
    else
        sdk::SocialNetworkSdk::LogAppEvent(name + "_" + key, {{value, value}});
}

void SendToSocial(const AnalyticsEvent& e) {
    if (!sdk::SocialNetworkSdk::IsInitialized()) return;
    // Floats are handled before the editor test, so they are sent from the editor as well, unlike
    // the other forms.
    if (e.form == Form::Float) {
        const std::string text = FloatText(e.number);
        sdk::SocialNetworkSdk::LogAppEvent(e.name + "_" + e.key, {{text, text}});
        return;
    }
    if (engine::Application::isEditor()) return;
    switch (e.form) {
        case Form::Name: sdk::SocialNetworkSdk::LogAppEvent(e.name, {{"", ""}}); break;
        // The empty value selects the plain-name branch, so a key without a value and an empty
        // text look the same to this service.
        case Form::NameKey: SendTextToSocial(e.name, e.key, ""); break;
        case Form::Text: SendTextToSocial(e.name, e.key, e.text); break;
        case Form::Integer: sdk::SocialNetworkSdk::LogAppEvent(e.name + "_" + e.key, {{"fb_level", std::to_string(e.integer)}}); break;
        // Already sent above; the case keeps the switch complete over the forms.
        case Form::Float: break;
    }
}

}  // namespace

void AnalyticsFanout::Send(const AnalyticsEvent& event) {
    SendToCloud(event);
    SendToDesign(event);
    SendToSocial(event);
}

}  // namespace Ridgefell
