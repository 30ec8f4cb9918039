#pragma once
// Snapping of one vector component to a grid step, shared by the 2- and 3-vector extensions.

#include "platform/engine/math/Mathf.h"

namespace extension_detail {

// value snapped to the nearest multiple of step, halves to even; unchanged for a step that is
// approximately 0.
inline float Snapped(float value, float step) {
    if (engine::Mathf::Approximately(step, 0)) return value;
    return step * engine::Mathf::Round(value / step);
}

}  // namespace extension_detail
