#pragma once
// Simulated SDK of the social network (app events and login): records its start-up and its
// app events. Main thread only.

#include <functional>
#include <string>
#include <utility>
#include <vector>

#include "platform/sdk/CallRecord.h"

namespace sdk {

class SocialNetworkSdk {
public:
    using InitCallback = std::function<void()>;
    // Parameter names and their values as text.
    using Parameters = std::vector<std::pair<std::string, std::string>>;

    SocialNetworkSdk() = delete;

    // Starts the SDK; it is initialised at once and calls `onInitComplete` when one is given.
    static void Init(const InitCallback& onInitComplete = {});
    static bool IsInitialized();
    static int InitCount();

    // Recorded as "<name> {k=v,k=v}".
    static void LogAppEvent(const std::string& name, const Parameters& parameters);

    static CallRecord& Record();
    // Back to a fresh process (tests).
    static void Reset();
};

}  // namespace sdk
