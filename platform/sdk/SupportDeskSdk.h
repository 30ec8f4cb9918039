#pragma once
// Simulated customer-support desk: switched logging, initialisation with the app's key, endpoint
// host, platform id and language (answered later in the outside-services stage, Deliveries.h,
// with a success flag and a message, scriptable), and the operation entrance opened by its
// identifier. Calls are recorded ("log on", "init <appKey> <domain> <appId> <language>",
// "operation <id>"). Main thread only.

#include <functional>
#include <string>

#include "platform/sdk/CallRecord.h"

namespace sdk {

class SupportDeskSdk {
public:
    SupportDeskSdk() = delete;

    using InitAnswer = std::function<void(bool success, const std::string& message)>;

    static void EnableLog(bool enabled);
    static void Init(const std::string& appKey, const std::string& domain, const std::string& appId,
                     const std::string& language, InitAnswer answer);
    static void ShowOperation(const std::string& entranceId);

    // Test setting: what the next initialisations answer (success, "ok" by default).
    static void SetInitAnswer(bool success, std::string message);

    static CallRecord& Record();
    static void Reset();
};

}  // namespace sdk
