#include "platform/sdk/AttributionSdk.h"

namespace sdk {

void AttributionSdk::TrackEvent(const std::string& eventToken) { Record().Add("event " + eventToken); }

void AttributionSdk::TrackPurchase(const std::string& eventToken, const std::string& productId, bool isRestored) {
    Record().Add("purchase " + eventToken + " " + productId + " restored=" + (isRestored ? "true" : "false"));
}

CallRecord& AttributionSdk::Record() {
    static CallRecord record;
    return record;
}

}  // namespace sdk
