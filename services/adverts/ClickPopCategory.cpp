/*
 * Drives the animation, progress ring and particles of an advert button. Waking looks the parts up
 * once, and the other methods work on the stored handles, skipping those that are empty.
 */
#include "services/adverts/ClickPopCategory.h"

#include "platform/engine/Transform.h"
#include "platform/framework/scenefile/SceneFields.h"
#include "platform/render/MeshRenderer.h"

namespace Ridgefell {

void ClickPopCategory::ReadEditorFields(const framework::SceneFields& fields) {
    fields.Read("Category", Category);
    fields.Read("serial", serial);
}

namespace {

// The component of type T on the object at `path` below `root`; empty when either is missing.
template <class T>
engine::Handle<T> PartAt(engine::Transform& root, const std::string& path) {
    engine::Transform* part = root.Find(path);
    return part ? part->sceneObject().GetComponent<T>() : engine::Handle<T>();
}

}  // namespace

void ClickPopCategory::Awake() {
    anim = sceneObject().GetComponentInChildren<engine::Animator>(true);
    // The other parts are searched below the animator, so without one they all stay empty.
    if (!anim) return;
    engine::Transform& root = anim->transform();
    if (const auto ring = PartAt<engine::MeshRenderer>(root, "loading/pasted__pCube1")) circle = ring->material();
    clickEffect = PartAt<engine::ParticleSystem>(root, "Button/OnceButton/GreenPortal (1)");
    engine::Transform* marker = root.Find("Infinity");
    Infinity = marker ? engine::Handle<engine::SceneObject>::From(&marker->sceneObject())
                      : engine::Handle<engine::SceneObject>();
}

void ClickPopCategory::PlayDown() {
    if (anim) anim->Play("button_down");
    if (clickEffect) clickEffect->Play();
}

void ClickPopCategory::PlayUp() {
    if (anim) anim->Play("button_up");
}

void ClickPopCategory::UpdateProgress(float progress) {
    if (circle) circle->SetFloat("_Progress", progress);
    // The negated test also counts a value that is not a number as idle: 0 gives false, 0.3 gives
    // true.
    IsIdle(!(progress <= 0.0f));
}

void ClickPopCategory::IsIdle(bool bo) {
    if (anim) anim->SetBool("isIdle", bo);
}

void ClickPopCategory::Play() {
    if (!anim) return;
    // Layer 0 at normalized time 1 is the end of the state, so the release motion is not replayed.
    anim->Play("button_up", 0, 1.0f);
    anim->SetSpeed(1.0f);
}

void ClickPopCategory::Stop() {
    if (!anim) return;
    anim->Play("button_up", 0, 1.0f);
    // The speed stays 0 until Play sets it back to 1, so call Play before expecting PlayDown or
    // PlayUp to move.
    anim->SetSpeed(0.0f);
}

void ClickPopCategory::SetInfinity(bool infinity) {
    if (Infinity) Infinity->SetActive(infinity);
}

}  // namespace Ridgefell
