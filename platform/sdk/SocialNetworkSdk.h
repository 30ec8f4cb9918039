#pragma once
// Simulated SDK of the social network (app events and login): records its start-up so that
// the game's use of it can be checked. Main thread only.

#include <functional>

namespace sdk {

class SocialNetworkSdk {
public:
    using InitCallback = std::function<void()>;

    SocialNetworkSdk() = delete;

    // Starts the SDK; it is initialised at once and calls `onInitComplete` when one is given.
    static void Init(const InitCallback& onInitComplete = {});
    static bool IsInitialized();
    static int InitCount();
    // Back to a fresh process (tests).
    static void Reset();
};

}  // namespace sdk
