#include "platform/engine/FrameStages.h"

#include <map>

namespace engine {

namespace {
std::map<FrameStage, std::function<void(float)>>& Steps() {
    static std::map<FrameStage, std::function<void(float)>> steps;
    return steps;
}
}  // namespace

void FrameStages::Set(FrameStage stage, std::function<void(float)> step) {
    if (step)
        Steps()[stage] = std::move(step);
    else
        Steps().erase(stage);
}

void FrameStages::Run(FrameStage stage, float deltaTime) {
    const auto found = Steps().find(stage);
    if (found != Steps().end()) found->second(deltaTime);
}

}  // namespace engine
