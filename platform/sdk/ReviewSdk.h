#pragma once
// Simulated in-app review of the store: a review flow is requested, then launched with the
// review information the request gave. Both answer later, in the outside-services stage
// (Deliveries.h), after `delaySeconds`; a scripted error answers instead of the result. Calls
// are recorded ("request", "launch <id>"). Main thread only.

#include <functional>
#include <optional>
#include <string>

#include "platform/sdk/CallRecord.h"

namespace sdk {

struct ReviewInfo {
    int id = 0;
};

class ReviewSdk {
public:
    ReviewSdk() = delete;

    // Error text, or none and the review information.
    using RequestAnswer = std::function<void(const std::optional<std::string>& error, const ReviewInfo& info)>;
    // Error code, or none when the flow ran.
    using LaunchAnswer = std::function<void(const std::optional<std::string>& errorCode)>;

    static void RequestReviewFlow(RequestAnswer answer);
    static void LaunchReviewFlow(const ReviewInfo& info, LaunchAnswer answer);

    // Test settings.
    static void SetRequestError(std::optional<std::string> error);
    static void SetLaunchError(std::optional<std::string> errorCode);
    static void SetDelay(double delaySeconds);

    static CallRecord& Record();
    static void Reset();
};

}  // namespace sdk
