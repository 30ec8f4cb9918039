#pragma once
// Asks the store for the in-app review: a frame-stepped routine requests the review flow,
// then launches it with the review information the store gave, logging each end. The store's
// errors, and a failing call, are logged and end the routine; nothing reaches the caller.
// Scene component; Instance is the last one created. Main thread only.

#include "platform/engine/Component.h"
#include "platform/engine/Handle.h"
#include "platform/engine/Routine.h"

namespace Ridgefell {

class GoogleInAppReview : public engine::Component {
public:
    static inline engine::Handle<GoogleInAppReview> Instance;
    // The phone's test review class ("requestReviewFlow" with the host activity).
    static inline const char* const kTestReviewClass = "com.test.TestReview";

    // Starts the review routine.
    void OpenReview();
    // Asks the phone's test review class instead of the store.
    void TestIE_Review();

protected:
    void Awake() override;

private:
    engine::Routine RequestReview();
};

}  // namespace Ridgefell
