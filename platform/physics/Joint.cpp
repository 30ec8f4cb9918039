/*
 * Holds a joint's settings and leaves the constraint itself to PhysicsWorld. Enabling only lists
 * the joint there; the constraint is made in the world's next rebuild. The setters store a value
 * and go through Changed, while ReadEditorFields only stores.
 */
#include "platform/physics/Joint.h"

#include <BulletDynamics/ConstraintSolver/btTypedConstraint.h>

#include "platform/framework/scenefile/SceneFields.h"
#include "platform/physics/PhysicsWorld.h"
#include "platform/physics/Rigidbody.h"

namespace engine {

Joint::Joint() = default;

// The world holds a plain pointer to the constraint, so it must let go before constraint_ is
// destroyed.
Joint::~Joint() { PhysicsWorld::RemoveJoint(*this); }

void Joint::ReadEditorFields(const framework::SceneFields& fields) {
    Handle<SceneObject> connected;
    fields.Read("connectedBody", connected);
    if (connected) connectedBody_ = connected->GetComponent<Rigidbody>();
    fields.Read("anchor", anchor_);
    fields.Read("connectedAnchor", connectedAnchor_);
    fields.Read("autoConfigureConnectedAnchor", autoConfigure_);
    fields.Read("swingLimit", swingLimit_);
    fields.Read("twistLimit", twistLimit_);
}

void Joint::SetConnectedBody(Handle<Rigidbody> body) {
    connectedBody_ = std::move(body);
    Changed();
}

void Joint::SetAnchor(const Vector3& anchor) {
    anchor_ = anchor;
    Changed();
}

void Joint::SetConnectedAnchor(const Vector3& anchor) {
    connectedAnchor_ = anchor;
    Changed();
}

void Joint::SetAutoConfigureConnectedAnchor(bool value) {
    autoConfigure_ = value;
    Changed();
}

void Joint::SetSwingLimit(float degrees) {
    swingLimit_ = degrees;
    Changed();
}

void Joint::SetTwistLimit(float degrees) {
    twistLimit_ = degrees;
    Changed();
}

void Joint::OnEnable() { PhysicsWorld::AddJoint(*this); }

void Joint::OnDisable() { PhysicsWorld::RemoveJoint(*this); }

// Anchors and limits are fixed into the constraint when it is built, so a change discards it and
// queues the joint again.
void Joint::Changed() {
    if (!isActiveAndEnabled()) return;
    PhysicsWorld::RemoveJoint(*this);
    PhysicsWorld::AddJoint(*this);
}

}  // namespace engine
