/*
 * Passes show, hide and animation requests on to the parts of the model, through two helpers that
 * leave out parts which cannot take them.
 */
#include "park/props/UnlockModelController.h"

namespace Ridgefell {

namespace {
void Show(const engine::Handle<engine::SceneObject>& part, bool value) {
    if (part) part->SetActive(value);
}
// An animator on an inactive object is passed over and the request is not stored, so the model has
// to be shown before PlayUnlockAnim is called.
bool Playing(const engine::Handle<engine::Animator>& animator) {
    return animator && animator->sceneObject().activeInHierarchy();
}
}  // namespace

void UnlockModelController::BoxVisible(bool value) {
    Show(Jia01, value);
    Show(Jia02, value);
}

void UnlockModelController::ArrowSJVisible(bool value) { Show(ArrowSJ, value); }

void UnlockModelController::UnlockVisible(bool value) { Show(Center, value); }

void UnlockModelController::PlayUnlockAnim(bool value) {
    if (Playing(UnlockAnimator)) UnlockAnimator->Play(value ? "UnLock" : "Idle");
    if (Playing(ArrowAnimator)) ArrowAnimator->SetBool("unlock", value);
}

}  // namespace Ridgefell
