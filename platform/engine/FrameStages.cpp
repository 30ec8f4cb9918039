#include "platform/engine/FrameStages.h"

#include <array>

namespace engine {

namespace {
using StageSteps = std::array<std::function<void(float)>, static_cast<std::size_t>(FrameStage::Count)>;

StageSteps& Steps() {
    static StageSteps steps;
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
