/*
 * Guards the list and the failing switch with one mutex, so each Add sees a settled state.
 */
#include "platform/sdk/CallRecord.h"

#include <utility>

namespace sdk {

bool CallRecord::Add(std::string call) {
    const std::lock_guard guard(lock_);
    if (failing_) return false;
    calls_.push_back(std::move(call));
    return true;
}

std::vector<std::string> CallRecord::Calls() const {
    const std::lock_guard guard(lock_);
    // Returns a copy, which stays valid after the lock is released.
    return calls_;
}

void CallRecord::SetFailing(bool failing) {
    const std::lock_guard guard(lock_);
    failing_ = failing;
}

void CallRecord::Clear() {
    const std::lock_guard guard(lock_);
    calls_.clear();
    // Clearing also ends a simulated failure.
    failing_ = false;
}

}  // namespace sdk
