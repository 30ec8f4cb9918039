#pragma once
// Simulated SDK of the design-event analytics service: records its start-up, its events (one
// colon-separated text each) and its three custom dimensions. Main thread only.

#include <string>

#include "platform/sdk/CallRecord.h"

namespace sdk {

class DesignEventSdk {
public:
    DesignEventSdk() = delete;

    static void Initialize();
    static bool IsInitialized();
    static int InitializeCount();

    // Recorded as "event <text>".
    static void AddDesignEvent(const std::string& eventText);
    // Recorded as "dimension<index> <value>"; index 1 to 3.
    static void SetCustomDimension(int index, const std::string& value);

    static CallRecord& Record();
    // Back to a fresh process (tests).
    static void Reset();
};

}  // namespace sdk
