#pragma once
// The speed curves of the park's spline movers, on the dispatch manager's object: each maps the
// fraction of the current path travelled (0 to 1) to a factor of the mover's base speed.
// Main thread; lives with its scene object.
//
// Editor fields: "accelerateForwardCurve", "decelerateForwardCurve", "decelerateBackCurve"
// (keyframe curves in their editor form; a missing or damaged one stays empty and gives 0).

#include "platform/animation/AnimationCurve.h"
#include "platform/engine/Component.h"
#include "platform/framework/scenefile/EditorFields.h"

namespace Ridgefell {

class PathAnimationCurve : public engine::Component, public framework::EditorFields {
public:
    void ReadEditorFields(const framework::SceneFields& fields) override;

    engine::AnimationCurve accelerateForwardCurve;
    engine::AnimationCurve decelerateForwardCurve;
    engine::AnimationCurve decelerateBackCurve;
};

}  // namespace Ridgefell
