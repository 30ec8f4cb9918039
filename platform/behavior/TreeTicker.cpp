/*
 * Keeps weak references to runs in start order and ticks them from the BehaviorTrees frame stage;
 * a run nobody else holds is dropped, not kept alive.
 */
#include "platform/behavior/TreeTicker.h"

#include <vector>

#include "platform/behavior/TreeRun.h"
#include "platform/engine/FrameStages.h"

namespace engine {

namespace {
std::vector<std::weak_ptr<TreeRun>>& Runs() {
    static std::vector<std::weak_ptr<TreeRun>> runs;
    return runs;
}
}  // namespace

void TreeTicker::Add(const std::shared_ptr<TreeRun>& run) {
    // Happens again whenever the list has emptied in between.
    if (Runs().empty()) FrameStages::Set(FrameStage::BehaviorTrees, [](float) { TickAll(); });
    Runs().push_back(run);
}

void TreeTicker::TickAll() {
    auto& runs = Runs();
    // By index: runs started during the pass are appended and ticked in it too.
    for (std::size_t i = 0; i < runs.size(); ++i)
        if (const auto run = runs[i].lock()) run->Tick();
    // Dropped after the loop, because erasing during it would shift the indices.
    std::erase_if(runs, [](const std::weak_ptr<TreeRun>& entry) {
        const auto run = entry.lock();
        return !run || run->IsOver();
    });
}

std::size_t TreeTicker::runCount() { return Runs().size(); }

}  // namespace engine
