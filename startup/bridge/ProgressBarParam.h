#pragma once
// What the callback hub hands the scripts when a progress bar is asked for.

#include <string>
#include <utility>

#include "platform/engine/Handle.h"
#include "platform/engine/Transform.h"
#include "platform/engine/math/Vector3.h"

namespace Ridgefell {

struct ProgressBarParam {
    ProgressBarParam() = default;
    ProgressBarParam(engine::Handle<engine::Transform> follow, engine::Vector3 offset, float time, std::string icon)
        : Follow(follow), Offset(offset), Time(time), Icon(std::move(icon)) {}

    engine::Handle<engine::Transform> Follow;
    engine::Vector3 Offset;  // world offset from Follow
    float Time = 0.0f;       // seconds
    std::string Icon;        // icon name
};

}  // namespace Ridgefell
