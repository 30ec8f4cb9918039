#pragma once
// Reading a keyframe curve from a component's editor fields (AnimationCurve.h gives the form).
// Main thread, while a scene is built.

#include "platform/animation/AnimationCurve.h"
#include "platform/framework/scenefile/SceneFields.h"

namespace engine {

// A missing member leaves `curve` as it is; a malformed one too, with a warning.
void ReadCurveField(const framework::SceneFields& fields, const char* name, AnimationCurve& curve);

}  // namespace engine
