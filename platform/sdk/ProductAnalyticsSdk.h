#pragma once
// Simulated product-analytics service: records its start-up, tracking status, automatic
// tracking, events and user properties (properties as JSON object texts), and answers a
// distinct id and its local region, both settable by tests. Main thread only.

#include <string>

#include "platform/sdk/CallRecord.h"

namespace sdk {

enum class TrackStatus { Pause, Stop, SaveOnly, Normal };

class ProductAnalyticsSdk {
public:
    ProductAnalyticsSdk() = delete;

    // Starts with the service's default settings; recorded as "init".
    static void Init();
    static void SetTrackStatus(TrackStatus status);
    static TrackStatus Status();
    // Recorded as "autotrack <mask>".
    static void EnableAutoTrack(int eventTypeMask);
    // Recorded as "track <name> <properties>", "super <properties>", "set <properties>",
    // "setonce <properties>".
    static void Track(const std::string& eventName, const std::string& properties);
    static void SetSuperProperties(const std::string& properties);
    static void UserSet(const std::string& properties);
    static void UserSetOnce(const std::string& properties);
    static std::string GetDistinctId();
    static std::string LocalRegion();

    // Test settings.
    static void SetDistinctId(std::string id);
    static void SetLocalRegion(std::string region);

    static CallRecord& Record();
    // Back to a fresh process (tests).
    static void Reset();
};

}  // namespace sdk
