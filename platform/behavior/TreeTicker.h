#pragma once
// Ticks the running trees once per frame, in their frame stage right after the components'
// updates (FrameStages.h), in the order in which they were started. Main thread only.

#include <memory>

namespace engine {

class TreeRun;

class TreeTicker {
public:
    TreeTicker() = delete;

    // Appends a run; it is ticked from the next tick pass on (the current one included).
    static void Add(const std::shared_ptr<TreeRun>& run);
    // One tick of every run still going; over runs are dropped.
    static void TickAll();
    static std::size_t runCount();
};

}  // namespace engine
