/*
 * Holds answers with their due times in one list, which a frame-stage callback sorts into due and
 * later ones.
 */
#include "platform/sdk/Deliveries.h"

#include <utility>
#include <vector>

#include "platform/engine/FrameStages.h"
#include "platform/engine/Time.h"

namespace sdk {
namespace {

struct Pending {
    double due;
    std::function<void()> answer;
};

std::vector<Pending>& Schedule() {
    static std::vector<Pending> pending;
    return pending;
}

void RunDue(float /*deltaTime*/) {
    const double now = engine::Time::realtimeExact();
    std::vector<Pending> due;
    std::vector<Pending> later;
    for (Pending& item : Schedule()) (item.due <= now ? due : later).push_back(std::move(item));
    // The list is replaced before any answer runs, so an answer that calls After appends to the
    // new list, not to the one being looped over.
    Schedule() = std::move(later);
    for (Pending& item : due) item.answer();
}

}  // namespace

void Deliveries::After(double delaySeconds, std::function<void()> answer) {
    // The static's initialiser installs the callback once, on the first call.
    static const bool installed = [] {
        engine::FrameStages::Set(engine::FrameStage::OutsideServices, &RunDue);
        return true;
    }();
    (void)installed;
    Schedule().push_back({engine::Time::realtimeExact() + delaySeconds, std::move(answer)});
}

std::size_t Deliveries::PendingCount() { return Schedule().size(); }

void Deliveries::Clear() { Schedule().clear(); }

}  // namespace sdk
