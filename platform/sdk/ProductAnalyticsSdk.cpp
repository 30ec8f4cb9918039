/*
 * Writes start-up, tracking and property calls as text into a shared record, and keeps the status,
 * distinct id and region in one static state. The two are independent: a status of Pause or Stop
 * does not keep Track out of the record.
 */
#include "platform/sdk/ProductAnalyticsSdk.h"

#include <utility>

namespace sdk {
namespace {

struct State {
    TrackStatus status = TrackStatus::Normal;
    // These defaults apply until a test sets its own, and Reset brings them back.
    std::string distinctId = "distinct-0001";
    std::string region = "US";
};

State& TheState() {
    static State state;
    return state;
}

}  // namespace

void ProductAnalyticsSdk::Init() { Record().Add("init"); }
// Not written to the record; Status is the way to observe it.
void ProductAnalyticsSdk::SetTrackStatus(TrackStatus status) { TheState().status = status; }
TrackStatus ProductAnalyticsSdk::Status() { return TheState().status; }
void ProductAnalyticsSdk::EnableAutoTrack(int eventTypeMask) { Record().Add("autotrack " + std::to_string(eventTypeMask)); }

void ProductAnalyticsSdk::Track(const std::string& eventName, const std::string& properties) {
    // The properties are added as given, without parsing, so Track("login", "{}") is recorded as
    // "track login {}".
    Record().Add("track " + eventName + " " + properties);
}

void ProductAnalyticsSdk::SetSuperProperties(const std::string& properties) { Record().Add("super " + properties); }
void ProductAnalyticsSdk::UserSet(const std::string& properties) { Record().Add("set " + properties); }
void ProductAnalyticsSdk::UserSetOnce(const std::string& properties) { Record().Add("setonce " + properties); }
std::string ProductAnalyticsSdk::GetDistinctId() { return TheState().distinctId; }
std::string ProductAnalyticsSdk::LocalRegion() { return TheState().region; }
void ProductAnalyticsSdk::SetDistinctId(std::string id) { TheState().distinctId = std::move(id); }
void ProductAnalyticsSdk::SetLocalRegion(std::string region) { TheState().region = std::move(region); }

CallRecord& ProductAnalyticsSdk::Record() {
    static auto& record = *new CallRecord;  // never destroyed: see CallRecord.h
    return record;
}

void ProductAnalyticsSdk::Reset() {
    TheState() = State{};
    Record().Clear();
}

}  // namespace sdk
