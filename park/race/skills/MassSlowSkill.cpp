/*
 * Turns one physics sphere query into a list of riders: each live collider leads to its object,
 * and a Rider on that same object makes an entry.
 */
#include "park/race/skills/MassSlowSkill.h"

#include "platform/engine/LayerMask.h"
#include "platform/framework/scenefile/SceneFields.h"
#include "platform/physics/Collider.h"
#include "platform/physics/PhysicsWorld.h"

namespace Ridgefell {

void MassSlowSkill::ReadEditorFields(const framework::SceneFields& fields) {
    fields.Read("m_Radius", m_Radius);
    fields.Read("m_Theta", m_Theta);
}

std::vector<engine::Handle<Rider>> MassSlowSkill::CheckTargetTourist(engine::Handle<engine::SceneObject> player,
                                                                     const std::string& type, float scope) {
    std::vector<engine::Handle<Rider>> riders;
    // Returns before m_Radius is touched, so another type leaves the last radius in place.
    if (type != "Scope") return riders;
    m_Radius = scope;
    const auto hits =
        engine::PhysicsWorld::OverlapSphere(transform().position(), scope, engine::LayerMask::GetMask("Challenge"));
    for (const auto& collider : hits) {
        if (!collider) continue;
        auto& owner = collider->sceneObject();
        const auto rider = owner.GetComponent<Rider>();
        // A rider with two colliders inside the sphere is listed twice, so code that acts on each
        // entry must allow for repeats.
        if (rider && &owner != player.get()) riders.push_back(rider);
    }
    return riders;
}

}  // namespace Ridgefell
