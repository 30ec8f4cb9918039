#pragma once
// Simulated attribution service: records its start, the custom user id, named events (by their
// event token), store purchase events and advert revenue records. Main thread only.

#include <string>

#include "platform/sdk/CallRecord.h"

namespace sdk {

class AttributionSdk {
public:
    AttributionSdk() = delete;

    // Recorded as "init".
    static void Init();
    // Recorded as "user <id>".
    static void SetCustomUserId(const std::string& id);
    // Recorded as "event <token>".
    static void TrackEvent(const std::string& eventToken);
    // Recorded as "purchase <eventToken> <productId> restored=<true|false>".
    static void TrackPurchase(const std::string& eventToken, const std::string& productId, bool isRestored);

    // Revenue of one advert impression; recorded as "adrevenue <source> <revenue> <currency>",
    // the revenue in invariant round-trip text.
    static void TrackAdRevenue(const std::string& source, double revenue, const std::string& currency);

    static CallRecord& Record();
};

}  // namespace sdk
