/*
 * Owns a rider's rigid body during play and, separately, predicts where such a body will go. The
 * prediction is static and changes no body: the overload that takes a body reads its present state
 * and passes it to the one that takes plain values, which chains CalculateNewPos from point to
 * point. Both use the fixed time step, so the result does not depend on the frame rate.
 */
#include "park/race/skills/MyRigidbody.h"

#include "platform/engine/LayerMask.h"
#include "platform/engine/SceneObject.h"
#include "platform/engine/Time.h"
#include "platform/engine/math/Mathf.h"
#include "platform/physics/Collider.h"
#include "platform/physics/PhysicsWorld.h"

namespace Ridgefell {

namespace {
constexpr float kPanelDrag = 10.0f;
}

void MyRigidbody::Awake() {
    m_rigidbody = sceneObject().GetComponent<engine::Rigidbody>();
    if (!m_rigidbody) {
        m_rigidbody = sceneObject().AddComponent<engine::Rigidbody>();
        // Only a body added here is made kinematic; one already on the object keeps its mode.
        m_rigidbody->SetIsKinematic(true);
    }
    if (auto* root = transform().Find("Root")) m_Root = engine::Handle<engine::Transform>::From(root);
}

void MyRigidbody::OnCollisionEnter(const engine::Collision& collision) {
    if (!collision.collider || !m_rigidbody) return;
    if (collision.collider->sceneObject().layer() == engine::LayerMask::NameToLayer("Panel"))
        m_rigidbody->SetDrag(kPanelDrag);
}

std::vector<MyRigidbody::PathStep> MyRigidbody::CalculateMovement(const engine::Rigidbody& body, int stepCount,
                                                                  int calculateCountPerStep,
                                                                  const engine::Vector3& addedSpeed,
                                                                  const engine::Vector3& addedForce) {
    return CalculateMovement(body.transform().position(), body.velocity(), engine::PhysicsWorld::gravity(), stepCount,
                             calculateCountPerStep, addedSpeed, addedForce, body.mass(), body.drag());
}

std::vector<MyRigidbody::PathStep> MyRigidbody::CalculateMovement(engine::Vector3 position, engine::Vector3 velocity,
                                                                  const engine::Vector3& gravity, int stepCount,
                                                                  int calculateCountPerStep,
                                                                  const engine::Vector3& addedSpeed,
                                                                  const engine::Vector3& addedForce, float mass,
                                                                  float drag) {
    const float step = engine::Time::fixedDeltaTime();
    // The force acts for a single step, as an impulse: force 100 on mass 10 with a step of 0.02
    // adds 0.2 to the speed. The mass must not be zero.
    PathStep state{position, velocity + addedSpeed + addedForce / mass * step};
    std::vector<PathStep> path;
    for (int point = 0; point < stepCount; ++point) {
        // Each point starts from the one before, so 3 points of 5 sub-steps lie 5, 10 and 15
        // sub-steps from the start.
        state = CalculateNewPos(state.first, state.second, gravity, drag, calculateCountPerStep);
        path.push_back(state);
    }
    return path;
}

MyRigidbody::PathStep MyRigidbody::CalculateNewPos(engine::Vector3 pos, engine::Vector3 vel,
                                                   const engine::Vector3& gra, float drag, int count) {
    const float step = engine::Time::fixedDeltaTime();
    // With a step of 0.02, drag 10 keeps 0.8 of the velocity. Drag 60 would give -0.2 and turn the
    // body round, so the factor stops at 0.
    const float keep = engine::Mathf::Max(0.0f, 1.0f - step * drag);
    for (int sub = 0; sub < count; ++sub) {
        // The velocity changes first, and the move below uses the new value.
        vel = (vel + gra * step) * keep;
        pos = pos + vel * step + gra * (step * step * 0.5f);
    }
    return {pos, vel};
}

}  // namespace Ridgefell
