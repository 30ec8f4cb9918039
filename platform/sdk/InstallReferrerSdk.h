#pragma once
// Simulated install-referrer receiver of the store (the application's platform side). Asked
// for the referrer, it answers every added listener with the scripted referrer text after
// `delaySeconds`, from its own thread, as the platform side does; nothing answers when no
// referrer is scripted. Records its calls.

#include <functional>
#include <optional>
#include <string>

#include "platform/sdk/CallRecord.h"

namespace sdk {

class InstallReferrerSdk {
public:
    using Listener = std::function<void(const std::string& referrer)>;

    InstallReferrerSdk() = delete;

    // Recorded as "AddListener" and "ResponseInstallReferrer".
    static void AddListener(Listener listener);
    static void ResponseInstallReferrer();

    // Test settings: the referrer the store answers, and how long it takes.
    static void SetReferrer(std::optional<std::string> referrer, double delaySeconds = 0.0);
    // Waits until every answer sent so far has been delivered (tests).
    static void WaitForAnswers();

    static CallRecord& Record();
    // Back to a fresh process (tests); waits for answers on their way first.
    static void Reset();
};

}  // namespace sdk
