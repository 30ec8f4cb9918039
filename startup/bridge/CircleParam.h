#pragma once
// What the callback hub hands the scripts when the park asks for an indicator circle.

#include "platform/engine/Handle.h"
#include "platform/engine/Transform.h"
#include "startup/bridge/CircleType.h"

namespace Ridgefell {

struct CircleParam {
    CircleParam() = default;
    CircleParam(BehaviorLogic::CircleType type, engine::Handle<engine::Transform> follow, float time, bool isImmediately)
        : Type(type), Follow(follow), Time(time), IsImmediately(isImmediately) {}

    BehaviorLogic::CircleType Type = BehaviorLogic::CircleType::Circle;
    engine::Handle<engine::Transform> Follow;  // the transform the circle follows
    float Time = 0.0f;                         // seconds
    bool IsImmediately = false;
};

}  // namespace Ridgefell
