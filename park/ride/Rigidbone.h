#pragma once
// One rigid body of a ragdoll copy, with what releasing it needs: its transform, collider and
// joint (and the joint's connected body). Plain value; the handles test false once the copy
// is destroyed. Main thread.

#include "platform/engine/Handle.h"
#include "platform/engine/Transform.h"
#include "platform/engine/math/Vector3.h"
#include "platform/physics/Collider.h"
#include "platform/physics/Joint.h"
#include "platform/physics/Rigidbody.h"

namespace Ridgefell {

class Rigidbone {
public:
    // `isMotor`: built for a motorcycle rider, whose left upper and lower leg and left upper
    // arm and forearm are thrown the opposite way.
    Rigidbone(engine::Handle<engine::Rigidbody> r, bool isMotor);

    engine::Handle<engine::Rigidbody> r;
    engine::Handle<engine::Transform> t;
    engine::Handle<engine::Collider> collider;
    engine::Handle<engine::Joint> joint;
    engine::Handle<engine::Rigidbody> c;
    bool updateAnchor = false;

    // Releases the body from kinematic mode at `velocity`; a speed above 20 is logged and
    // clamped to 20 along the same direction.
    void WakeUp(const engine::Vector3& velocity);

private:
    bool isMotorcycle = false;
    bool isLeft = false;
};

}  // namespace Ridgefell
