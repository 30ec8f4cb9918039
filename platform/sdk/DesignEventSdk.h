#pragma once
// Simulated SDK of the design-event analytics service: records its start-up and the business
// events sent, so that the game's use of it can be checked. Main thread only.

#include <string>
#include <vector>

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
    static void AddBusinessEventGooglePlay(DesignBusinessEvent event);
    static const std::vector<DesignBusinessEvent>& BusinessEvents();
    // Back to a fresh process (tests).
    static void Reset();
};

}  // namespace sdk
