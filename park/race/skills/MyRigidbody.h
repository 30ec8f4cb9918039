#pragma once
// The physics body of a launched race rider and the predictor of its path. On creation it takes
// the rigid body of its object (adding a kinematic one when missing) and finds the child "Root".
// When the body touches an object on layer "Panel", its drag becomes 10.
//
// The predictor steps a point body by the fixed physics step Δ: a sub-step multiplies the velocity
// plus gravity × Δ by max(0, 1 − Δ × drag) and moves the position by velocity × Δ + gravity × Δ² / 2.
// The physics world moves a body by velocity × Δ alone, so without drag a predicted point lies
// n × |gravity| × Δ² / 2 from the simulated one after n sub-steps. Main thread; lives with its object.

#include <utility>
#include <vector>

#include "platform/engine/Component.h"
#include "platform/engine/Handle.h"
#include "platform/engine/Transform.h"
#include "platform/engine/math/Vector3.h"
#include "platform/physics/ContactListener.h"
#include "platform/physics/Rigidbody.h"

namespace Ridgefell {

class MyRigidbody : public engine::Component, public engine::ContactListener {
public:
    using PathStep = std::pair<engine::Vector3, engine::Vector3>;  // position, velocity

    engine::Handle<engine::Transform> Root() const { return m_Root; }
    engine::Handle<engine::Rigidbody> Body() const { return m_rigidbody; }

    // The body's path from its velocity, world gravity, position, mass and drag.
    static std::vector<PathStep> CalculateMovement(const engine::Rigidbody& body, int stepCount,
                                                   int calculateCountPerStep, const engine::Vector3& addedSpeed,
                                                   const engine::Vector3& addedForce);
    // `stepCount` points (none below 1), each `calculateCountPerStep` sub-steps after the last,
    // starting from velocity + addedSpeed + addedForce / mass × Δ.
    static std::vector<PathStep> CalculateMovement(engine::Vector3 position, engine::Vector3 velocity,
                                                   const engine::Vector3& gravity, int stepCount,
                                                   int calculateCountPerStep, const engine::Vector3& addedSpeed,
                                                   const engine::Vector3& addedForce, float mass, float drag);
    // `count` sub-steps of Δ from (pos, vel).
    static PathStep CalculateNewPos(engine::Vector3 pos, engine::Vector3 vel, const engine::Vector3& gra, float drag,
                                    int count);

    void OnCollisionEnter(const engine::Collision& collision) override;

protected:
    void Awake() override;

private:
    engine::Handle<engine::Rigidbody> m_rigidbody;
    engine::Handle<engine::Transform> m_Root;
};

}  // namespace Ridgefell
