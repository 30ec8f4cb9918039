#pragma once
// When the simulated outside services answer: every answer is handed in with a delay in real
// seconds and runs in the frame's outside-services stage (FrameDriver.h) of the first frame at
// or after its due time, never inside the call that scheduled it. Answers due in the same frame
// run in the order scheduled; an answer may schedule further answers, which run in a later
// frame. Main thread only.

#include <cstddef>
#include <functional>

namespace sdk {

class Deliveries {
public:
    Deliveries() = delete;

    static void After(double delaySeconds, std::function<void()> answer);
    // Answers scheduled and not run yet.
    static std::size_t PendingCount();
    // Drops every pending answer (tests: a fresh process).
    static void Clear();
};

}  // namespace sdk
