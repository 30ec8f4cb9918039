/*
 * Remembers which required slots were found unusable, so a slot called every frame logs one error
 * per outage instead of one per call.
 */
#include "startup/bridge/SlotCall.h"

#include <set>
#include <string>

#include "platform/engine/Log.h"

namespace Ridgefell::bridge {

namespace {

// std::less<> allows the lookup by string_view without building a string.
std::set<std::string, std::less<>>& Reported() {
    static std::set<std::string, std::less<>> reported;
    return reported;
}

}  // namespace

void ReportRequiredSlot(std::string_view slotName, bool usable) {
    auto& reported = Reported();
    const auto found = reported.find(slotName);
    if (usable) {
        // Forgetting the slot here makes its next outage log again.
        if (found != reported.end()) reported.erase(found);
        return;
    }
    if (found != reported.end()) return;
    reported.emplace(slotName);
    engine::Log::Error("TSBridge." + std::string(slotName) +
                       " is not set (or its script environment is gone); the default answer is used");
}

void ForgetReportedSlots() { Reported().clear(); }

}  // namespace Ridgefell::bridge
