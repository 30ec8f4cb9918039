/*
 * Collects start-ups, business events and recorded texts in process-wide state that Reset returns
 * to its start. Events and dimensions share one CallRecord, which keeps their relative order;
 * business events have their own list.
 */
#include "platform/sdk/DesignEventSdk.h"

namespace sdk {
namespace {

// A count rather than a flag, so repeated initialisation can be seen.
int initializeCount = 0;
std::vector<DesignBusinessEvent> businessEvents;

}  // namespace

void DesignEventSdk::Initialize() { ++initializeCount; }
bool DesignEventSdk::IsInitialized() { return initializeCount > 0; }
int DesignEventSdk::InitializeCount() { return initializeCount; }

void DesignEventSdk::AddDesignEvent(const std::string& eventText) { Record().Add("event " + eventText); }

void DesignEventSdk::SetCustomDimension(int index, const std::string& value) {
    Record().Add("dimension" + std::to_string(index) + " " + value);
}

void DesignEventSdk::AddBusinessEventGooglePlay(DesignBusinessEvent event) { businessEvents.push_back(std::move(event)); }

CallRecord& DesignEventSdk::Record() {
    static auto& record = *new CallRecord;  // never destroyed: see CallRecord.h
    return record;
}

// Refers to the live list, so later events and Reset change what the caller sees.
const std::vector<DesignBusinessEvent>& DesignEventSdk::BusinessEvents() { return businessEvents; }

void DesignEventSdk::Reset() {
    initializeCount = 0;
    Record().Clear();
    businessEvents.clear();
}

}  // namespace sdk
