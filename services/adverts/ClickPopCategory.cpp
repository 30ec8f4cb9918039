#include "services/adverts/ClickPopCategory.h"

#include "platform/engine/Transform.h"
#include "platform/framework/scenefile/SceneFields.h"

namespace Ridgefell {

void ClickPopCategory::ReadEditorFields(const framework::SceneFields& fields) {
    fields.Read("Category", Category);
    fields.Read("serial", serial);
}

void ClickPopCategory::Awake() {
    anim = sceneObject().GetComponentInChildren<engine::Animator>(true);
    if (!anim) return;
    engine::Transform* marker = anim->transform().Find("Infinity");
    Infinity = marker ? engine::Handle<engine::SceneObject>::From(&marker->sceneObject())
                      : engine::Handle<engine::SceneObject>();
}

void ClickPopCategory::PlayDown() {
    if (anim) anim->Play("button_down");
}

void ClickPopCategory::PlayUp() {
    if (anim) anim->Play("button_up");
}

void ClickPopCategory::UpdateProgress(float progress) { IsIdle(!(progress <= 0.0f)); }

void ClickPopCategory::IsIdle(bool bo) {
    if (anim) anim->SetBool("isIdle", bo);
}

void ClickPopCategory::Play() {
    if (!anim) return;
    anim->Play("button_up", 0, 1.0f);
    anim->SetSpeed(1.0f);
}

void ClickPopCategory::Stop() {
    if (!anim) return;
    anim->Play("button_up", 0, 1.0f);
    anim->SetSpeed(0.0f);
}

void ClickPopCategory::SetInfinity(bool infinity) {
    if (Infinity) Infinity->SetActive(infinity);
}

}  // namespace Ridgefell
