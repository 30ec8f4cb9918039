#pragma once
// A constant extra force on a loose body: Gravity is added to the object's rigid body as a
// force once per physics step. Main thread; the body is fetched at start.

#include "platform/engine/Component.h"
#include "platform/engine/Handle.h"
#include "platform/engine/SceneObject.h"
#include "platform/engine/math/Vector3.h"
#include "platform/physics/Rigidbody.h"

namespace Ridgefell {

class LocalGravity : public engine::Component {
public:
    engine::Vector3 Gravity{0.0f, -0.3f, 0.0f};
    engine::Handle<engine::Rigidbody> rb;

protected:
    void Start() override { rb = sceneObject().GetComponent<engine::Rigidbody>(); }
    void FixedUpdate() override {
        if (rb) rb->AddForce(Gravity);
    }
};

}  // namespace Ridgefell
