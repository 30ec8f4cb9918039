#pragma once
// Simulated attribution service: records named events (by their event token) and store
// purchase events. Main thread only.

#include <string>

#include "platform/sdk/CallRecord.h"

namespace sdk {

class AttributionSdk {
public:
    AttributionSdk() = delete;

    // Recorded as "event <token>".
    static void TrackEvent(const std::string& eventToken);
    // Recorded as "purchase <eventToken> <productId> restored=<true|false>".
    static void TrackPurchase(const std::string& eventToken, const std::string& productId, bool isRestored);

    static CallRecord& Record();
};

}  // namespace sdk
