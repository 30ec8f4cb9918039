/*
 * Adds a collision animation to the curved strike through its Struck hook, and keeps the flight
 * level by taking the height from the struck rider and ignoring the aim point.
 */
#include "park/race/skills/SingleStrikeBroadsideSkill.h"

#include "platform/framework/scenefile/SceneFields.h"

namespace Ridgefell {

void SingleStrikeBroadsideSkill::ReadEditorFields(const framework::SceneFields& fields) {
    CurvedStrikeSkill::ReadEditorFields(fields);
    std::shared_ptr<const framework::AssetDocument> controller;
    fields.Read("_overrideController", controller);
    if (controller) collision.controller = engine::AnimatorController::FromDocument(*controller);
}

void SingleStrikeBroadsideSkill::Clear() {
    collision.Stop(*this);
    collision.DestroyAnimator();
}

void SingleStrikeBroadsideSkill::Struck() {
    // The handle is emptied without destroying the animator it named, so the restart begins with
    // none held.
    collision.rootAnimator = {};
    collision.Restart(*this, currentTran);
}

float SingleStrikeBroadsideSkill::AimHeight(const engine::Vector3&, const engine::Vector3& struck) const {
    return struck.y;
}

}  // namespace Ridgefell
