/*
 * Ties one collision animation to the rider registered last: the controller comes from the scene
 * fields, the target from RegisterObject, and Claer ends both the animation and the component.
 */
#include "park/race/skills/SingleSlowSkill.h"

#include "platform/engine/Lifetime.h"
#include "platform/framework/scenefile/SceneFields.h"

namespace Ridgefell {

void SingleSlowSkill::ReadEditorFields(const framework::SceneFields& fields) {
    std::shared_ptr<const framework::AssetDocument> controller;
    fields.Read("_overrideController", controller);
    if (controller) collision.controller = engine::AnimatorController::FromDocument(*controller);
}

void SingleSlowSkill::RegisterObject(engine::Handle<engine::SceneObject> tourist) {
    currentTran = tourist ? engine::Handle<engine::Transform>::From(&tourist->transform())
                          : engine::Handle<engine::Transform>();
    // A null rider still gets here, with an empty target handle, so the restart happens in either
    // case.
    collision.Restart(*this, currentTran);
}

void SingleSlowSkill::Claer() {
    collision.Stop(*this);
    collision.DestroyAnimator();
    engine::Destroy(*this);
}

}  // namespace Ridgefell
