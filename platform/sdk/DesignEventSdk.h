#pragma once
// Simulated SDK of the design-event analytics service: records its start-up, its events (one
// colon-separated text each), its three custom dimensions and the business events sent, so that
// the game's use of it can be checked. Main thread only.

#include <string>
#include <vector>

#include "platform/sdk/CallRecord.h"

namespace sdk {

// One business event of a Google Play purchase, as the game sent it.
struct DesignBusinessEvent {
    std::string currency;
    int amount = 0;  // minor units
    std::string itemType;
    std::string itemId;
    std::string cartType;
    std::string receipt;
    std::string signature;
};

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
    static void AddBusinessEventGooglePlay(DesignBusinessEvent event);

    static CallRecord& Record();
    static const std::vector<DesignBusinessEvent>& BusinessEvents();
    // Back to a fresh process (tests).
    static void Reset();
};

}  // namespace sdk
