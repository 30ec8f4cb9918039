/*
 * Answers review requests and launches through Deliveries, with scripted errors that are absent
 * unless set. The error and delay are taken when the call is made, so changing the script affects
 * only later calls. A request hands out a ReviewInfo with a new id, and a launch records the id it
 * is given.
 */
#include "platform/sdk/ReviewSdk.h"

#include <utility>

#include "platform/sdk/Deliveries.h"

namespace sdk {

namespace {

struct Script {
    std::optional<std::string> requestError;
    std::optional<std::string> launchError;
    double delaySeconds = 0;
    int lastId = 0;
};

Script& Scripted() {
    static Script script;
    return script;
}

}  // namespace

void ReviewSdk::RequestReviewFlow(RequestAnswer answer) {
    Record().Add("request");
    // Ids start at 1 and also rise for a request scripted to fail, whose answer carries both the
    // error and the info.
    const ReviewInfo info{++Scripted().lastId};
    Deliveries::After(Scripted().delaySeconds, [answer = std::move(answer), error = Scripted().requestError, info] {
        if (answer) answer(error, info);
    });
}

void ReviewSdk::LaunchReviewFlow(const ReviewInfo& info, LaunchAnswer answer) {
    Record().Add("launch " + std::to_string(info.id));
    Deliveries::After(Scripted().delaySeconds, [answer = std::move(answer), error = Scripted().launchError] {
        if (answer) answer(error);
    });
}

void ReviewSdk::SetRequestError(std::optional<std::string> error) { Scripted().requestError = std::move(error); }
void ReviewSdk::SetLaunchError(std::optional<std::string> errorCode) { Scripted().launchError = std::move(errorCode); }
void ReviewSdk::SetDelay(double delaySeconds) { Scripted().delaySeconds = delaySeconds; }

CallRecord& ReviewSdk::Record() {
    static auto& record = *new CallRecord;  // never destroyed: see CallRecord.h
    return record;
}

void ReviewSdk::Reset() {
    // Ids restart at 1; answers already handed to Deliveries are not withdrawn here.
    Scripted() = Script{};
    Record().Clear();
}

}  // namespace sdk
