/*
 * Keeps one replaceable step per stage in a table indexed by the enum's value; running an empty
 * stage does nothing.
 */
#include "platform/engine/FrameStages.h"

#include <array>

namespace engine {

namespace {
// Relies on FullBodyIK staying the last enumerator.
constexpr std::size_t kStageCount = static_cast<std::size_t>(FrameStage::FullBodyIK) + 1;

std::array<std::function<void(float)>, kStageCount>& Steps() {
    // Built on first use, so it is ready however early Set is called.
    static std::array<std::function<void(float)>, kStageCount> steps;
    return steps;
}
}  // namespace

void FrameStages::Set(FrameStage stage, std::function<void(float)> step) {
    Steps()[static_cast<std::size_t>(stage)] = std::move(step);
}

void FrameStages::Run(FrameStage stage, float deltaTime) {
    const auto& step = Steps()[static_cast<std::size_t>(stage)];
    if (step) step(deltaTime);
}

}  // namespace engine
