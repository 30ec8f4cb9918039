/*
 * Loads the three speed curves of the component from the scene file, each from a field with the
 * same name as its member.
 */
#include "park/dispatch/PathAnimationCurve.h"

#include "platform/animation/CurveField.h"

namespace Ridgefell {

void PathAnimationCurve::ReadEditorFields(const framework::SceneFields& fields) {
    engine::ReadCurveField(fields, "accelerateForwardCurve", accelerateForwardCurve);
    engine::ReadCurveField(fields, "decelerateForwardCurve", decelerateForwardCurve);
    engine::ReadCurveField(fields, "decelerateBackCurve", decelerateBackCurve);
}

}  // namespace Ridgefell
