/*
 * Runs the store's review in two steps inside one routine: each step hands the store a callback,
 * then waits until that callback has filled in an Answer. The second step needs the review
 * information from the first, so an error there ends the routine before the launch. A separate
 * test path calls a phone class directly and waits for nothing.
 */
#include "services/review/GoogleInAppReview.h"

#include <fmt/format.h>

#include <memory>
#include <optional>
#include <string>

#include "platform/engine/AndroidBridge.h"
#include "platform/engine/Log.h"
#include "platform/sdk/ReviewSdk.h"
#include "services/notifications/GuardedCall.h"

namespace Ridgefell {

namespace {

// One answer of the store, filled in by its callback (which may outlive the routine).
template <typename Value>
struct Answer {
    bool arrived = false;
    std::optional<std::string> error;
    Value value{};
};

}  // namespace

void GoogleInAppReview::Awake() { Instance = engine::Handle<GoogleInAppReview>::From(this); }

void GoogleInAppReview::OpenReview() { StartRoutine(RequestReview()); }

engine::Routine GoogleInAppReview::RequestReview() {
    engine::Log::Info("OpenAndroidReview Start!");
    // Shared with the callback, which holds its own reference: a late answer still writes to live
    // memory after the routine has ended.
    const auto request = std::make_shared<Answer<sdk::ReviewInfo>>();
    // When the call itself fails, no answer may ever arrive, so the routine ends here instead of
    // waiting forever.
    if (!GuardedCall("[Review] Requesting the review flow", [&] {
            sdk::ReviewSdk::RequestReviewFlow([request](const std::optional<std::string>& error, const sdk::ReviewInfo& info) {
                *request = {true, error, info};
            });
        }))
        co_return;
    // Named: g++ 12 destroys a temporary awaitable with a non-trivial capture twice.
    const engine::WaitUntil requestAnswered{[request] { return request->arrived; }};
    co_await requestAnswered;
    if (request->error) {
        engine::Log::Info(fmt::format("requestFlowOperation Error:{0}", *request->error));
        co_return;
    }
    // Only the arrival and the error of this answer are read; its bool value carries no result.
    const auto launch = std::make_shared<Answer<bool>>();
    if (!GuardedCall("[Review] Launching the review flow", [&] {
            sdk::ReviewSdk::LaunchReviewFlow(request->value, [launch](const std::optional<std::string>& errorCode) {
                *launch = {true, errorCode, true};
            });
        }))
        co_return;
    const engine::WaitUntil launchAnswered{[launch] { return launch->arrived; }};
    co_await launchAnswered;
    if (launch->error)
        engine::Log::Error("OpenAndroidReview launch error: " + *launch->error);
    else
        engine::Log::Info("OpenAndroidReview End!");
}

void GoogleInAppReview::TestIE_Review() {
    engine::Log::Info("OpenAndroidReview Start!");
    GuardedCall("[Review] The test review", [] {
        const auto activity = engine::AndroidBridge::GetStatic(engine::AndroidBridge::kPlayerClass, "currentActivity");
        // Without a current activity there is no host to pass, so the call is left out.
        if (activity) engine::AndroidBridge::CallStatic(kTestReviewClass, "requestReviewFlow", {*activity});
    });
}

}  // namespace Ridgefell
