/*
 * Formats each call as one text and appends it to a single CallRecord, created on first use and
 * shared by all methods. Add's result is ignored, so callers do not learn when a failing record
 * drops a call.
 */
#include "platform/sdk/AttributionSdk.h"

#include "platform/engine/Culture.h"
#include "platform/engine/NumberText.h"

namespace sdk {

void AttributionSdk::Init() { Record().Add("init"); }

void AttributionSdk::SetCustomUserId(const std::string& id) { Record().Add("user " + id); }

void AttributionSdk::TrackEvent(const std::string& eventToken) { Record().Add("event " + eventToken); }

void AttributionSdk::TrackPurchase(const std::string& eventToken, const std::string& productId, bool isRestored) {
    Record().Add("purchase " + eventToken + " " + productId + " restored=" + (isRestored ? "true" : "false"));
}

void AttributionSdk::TrackAdRevenue(const std::string& source, double revenue, const std::string& currency) {
    // The invariant culture keeps the number's text independent of the culture in use.
    Record().Add("adrevenue " + source + " " + engine::NumberText::FormatRoundTrip(revenue, engine::Culture::Invariant()) +
                 " " + currency);
}

CallRecord& AttributionSdk::Record() {
    static auto& record = *new CallRecord;  // never destroyed: see CallRecord.h
    return record;
}

}  // namespace sdk
