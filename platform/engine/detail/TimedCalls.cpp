/*
 * Holds delayed and repeating calls in one list and makes the due ones each time RunDue is called.
 * Cancelling only marks an entry; erasing waits until RunDue has finished its loop, so a method it
 * calls can cancel entries without shifting the ones still to be visited. Until then count()
 * includes the marked ones.
 */
#include "platform/engine/detail/TimedCalls.h"

#include <algorithm>

#include "platform/engine/Component.h"
#include "platform/engine/Time.h"

namespace engine::detail {

TimedCalls& TimedCalls::Instance() {
    static TimedCalls instance;
    return instance;
}

void TimedCalls::Add(Component& owner, const std::string& method, float delay, float rate) {
    // A negative delay counts as zero.
    const double due = Time::timeExact() + std::max(delay, 0.0f);
    calls_.push_back({&owner, Handle<Component>::From(&owner), method, due, rate});
}

void TimedCalls::Cancel(const Component& owner, const std::string* method) {
    for (auto& call : calls_)
        if (call.owner == &owner && (!method || call.method == *method)) call.cancelled = true;
}

bool TimedCalls::IsPending(const Component& owner, const std::string& method) const {
    return std::any_of(calls_.begin(), calls_.end(), [&](const Call& call) {
        return !call.cancelled && call.owner == &owner && call.method == method;
    });
}

void TimedCalls::RunDue() {
    const double now = Time::timeExact();
    // Fixed before the loop, so entries appended by a called method wait for the next pass.
    const std::size_t count = calls_.size();
    for (std::size_t i = 0; i < count; ++i) {
        Call& call = calls_[i];
        if (call.cancelled || call.due > now) continue;
        // The stored raw pointer serves only for comparison; the owner is reached through its
        // handle.
        Component* owner = call.ownerHandle.get();
        if (!owner) {
            call.cancelled = true;
            continue;
        }
        const std::function<void()>* found = owner->FindMethod(call.method);
        // Settled before the call, which may cancel or add calls (and so move this entry).
        if (call.rate > 0) call.due += call.rate;
        else call.cancelled = true;
        if (!found || !*found) continue;
        const std::function<void()> method = *found;  // the call may register methods anew
        method();
    }
    std::erase_if(calls_, [](const Call& call) { return call.cancelled; });
}

}  // namespace engine::detail
