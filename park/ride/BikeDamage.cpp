/*
 * Switches a bike between ridden and free physics and breaks one part off it. SetStart opens the
 * way: until it has run, collisions are ignored, while a direct call to Damage works at any time.
 * The isDamage_ flag then closes it for good, and part_ keeps the broken piece for later mode
 * changes and for destruction.
 */
#include "park/ride/BikeDamage.h"

#include "platform/engine/LayerMask.h"
#include "platform/engine/Lifetime.h"
#include "platform/engine/Random.h"
#include "platform/engine/Transform.h"
#include "platform/framework/scenefile/SceneFields.h"

namespace Ridgefell {

void BikeDamage::ReadEditorFields(const framework::SceneFields& fields) { fields.Read("DamagePart", DamagePart); }

void BikeDamage::Awake() { self_ = sceneObject().GetComponent<engine::Rigidbody>(); }

void BikeDamage::SetStart() {
    isStart_ = true;
    if (self_) self_->SetIsKinematic(false);
    transform().SetParent(nullptr);
}

void BikeDamage::SetCollider(bool enable) {
    if (!collidersGathered_) {
        collidersGathered_ = true;
        // The list is fixed at the first call. A part that broke off earlier has left the
        // hierarchy and is not in it, while one that breaks off later stays in it.
        for (auto& collider : sceneObject().GetComponentsInChildren<engine::Collider>(true)) colliders_.push_back(collider);
    }
    for (auto& collider : colliders_)
        if (collider) collider->SetEnabled(enable);
}

void BikeDamage::SetKinimatic(bool value) {
    if (self_) self_->SetIsKinematic(value);
    if (!isDamage_ || !part_) return;
    if (auto body = part_->GetComponent<engine::Rigidbody>()) body->SetIsKinematic(value);
}

void BikeDamage::OnCollisionEnter(const engine::Collision&) {
    // The layer tested is that of the bike's own object, not of what it hit.
    if (isStart_ && !isDamage_ && sceneObject().layer() == engine::LayerMask::NameToLayer("BigFall")) Damage();
}

void BikeDamage::Damage() {
    if (isDamage_) return;
    // Set before a part is picked, so an empty list or a dead handle also uses up the one break.
    isDamage_ = true;
    if (DamagePart.empty()) return;
    part_ = DamagePart[static_cast<std::size_t>(engine::Random::Range(0, static_cast<int>(DamagePart.size())))];
    if (!part_) return;
    part_->transform().SetParent(nullptr);
    auto body = part_->AddComponent<engine::Rigidbody>();
    const int magnitude = engine::Random::Range(10, 20);
    const engine::Vector3 push = transform().forward() * static_cast<float>(magnitude);
    if (self_) self_->AddForce(push);
    body->AddForce(push);
}

void BikeDamage::OnDestroy() {
    // The part was detached from the bike, so destroying the bike's hierarchy would leave it in
    // the scene.
    if (part_) engine::Destroy(*part_);
}

}  // namespace Ridgefell
