#pragma once
// Simulated SDK of the design-event analytics service: records its start-up so that the
// game's use of it can be checked. Main thread only.

namespace sdk {

class DesignEventSdk {
public:
    DesignEventSdk() = delete;

    static void Initialize();
    static bool IsInitialized();
    static int InitializeCount();
    // Back to a fresh process (tests).
    static void Reset();
};

}  // namespace sdk
