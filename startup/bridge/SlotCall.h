#pragma once
// Calls of the callback hub's slots. A slot is usable when it holds a function whose script
// environment (if it came from a script) has not been disposed.

#include <functional>
#include <string_view>

#include "platform/script/DelegateShapes.h"

namespace Ridgefell::bridge {

template <class R, class... A>
bool IsUsable(const std::function<R(A...)>& slot) {
    if (!slot) return false;
    const script::Delegate* delegate = script::ScriptFunctionOf(slot);
    return !delegate || delegate->IsLive();
}

// Logs the first call of a required slot that finds it unusable, and again only after the
// slot was found usable in between.
void ReportRequiredSlot(std::string_view slotName, bool usable);
// Forgets what was reported, as at process start.
void ForgetReportedSlots();

// The slot's answer, or R's default when the slot is unusable; `required` slots report that.
// The call runs on a copy, so a handler that empties or replaces its own slot (one-shot and
// swapped handlers) keeps itself alive until it returns.
template <class R, class... A, class... Args>
R CallSlot(std::string_view slotName, bool required, const std::function<R(A...)>& slot, Args&&... args) {
    const bool usable = IsUsable(slot);
    if (required) ReportRequiredSlot(slotName, usable);
    if (!usable) return R();
    const std::function<R(A...)> call = slot;
    return call(std::forward<Args>(args)...);
}

}  // namespace Ridgefell::bridge
