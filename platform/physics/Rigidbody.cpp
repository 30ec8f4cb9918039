/*
 * Keeps one Bullet rigid body in line with the component's settings. The library body is made with
 * the component and lives as long as it does; enabling and disabling add it to the world and take
 * it out. Setters store their field and then change the library body directly, or go through
 * ApplyMode or PhysicsWorld::ReAddBody where gravity, mass or mode is concerned. Velocity has no
 * field here: it is held by the library body alone, so the getters return what the last step or
 * call left there.
 */
#include "platform/physics/Rigidbody.h"

#include <BulletCollision/CollisionShapes/btCollisionShape.h>
#include <BulletDynamics/Dynamics/btRigidBody.h>
#include <LinearMath/btDefaultMotionState.h>

#include <algorithm>
#include <cmath>

#include "platform/engine/Log.h"
#include "platform/framework/scenefile/SceneFields.h"
#include "platform/physics/PhysicsWorld.h"
#include "platform/physics/detail/BulletMath.h"

namespace engine {

Rigidbody::Rigidbody()
    : motion_(std::make_unique<btDefaultMotionState>()),
      body_(std::make_unique<btRigidBody>(btRigidBody::btRigidBodyConstructionInfo(mass_, motion_.get(), nullptr))) {
    // Damping is ours (see the header); gravity is set per body.
    body_->setDamping(0.0f, 0.0f);
    // Without this flag Bullet would overwrite the body's gravity with the world's when the body
    // is added, undoing what ApplyMode chose for useGravity.
    body_->setFlags(body_->getFlags() | BT_DISABLE_WORLD_GRAVITY);
    SetSleepThreshold(sleepThreshold_);
}

// Runs before the members are destroyed, so the world lets go of body_ while it still exists.
Rigidbody::~Rigidbody() { PhysicsWorld::RemoveBody(*this); }

// Each local starts from the current value, so a field that Read leaves alone keeps it. Going
// through the setters gives scene values the same checks as values set from code.
void Rigidbody::ReadEditorFields(const framework::SceneFields& fields) {
    float massField = mass_;
    fields.Read("mass", massField);
    SetMass(massField);
    float dragField = drag_;
    fields.Read("drag", dragField);
    SetDrag(dragField);
    bool kinematicField = isKinematic_;
    fields.Read("isKinematic", kinematicField);
    SetIsKinematic(kinematicField);
    bool gravityField = useGravity_;
    fields.Read("useGravity", gravityField);
    SetUseGravity(gravityField);
}

void Rigidbody::SetMass(float mass) {
    // The negated test also refuses NaN, for which mass > 0 is false.
    if (!(mass > 0.0f) || !std::isfinite(mass)) {
        Log::Error("A rigid body's mass must be positive.");
        return;
    }
    mass_ = mass;
    PhysicsWorld::ReAddBody(*this);
}

void Rigidbody::SetDrag(float drag) { drag_ = std::max(drag, 0.0f); }

void Rigidbody::SetIsKinematic(bool kinematic) {
    // Without this return, setting false on a body that is already dynamic would wipe its
    // velocity.
    if (isKinematic_ == kinematic) return;
    isKinematic_ = kinematic;
    // Released bodies start at rest: the velocity of a kinematic body is only its motion.
    if (!kinematic) {
        body_->setLinearVelocity(btVector3(0, 0, 0));
        body_->setAngularVelocity(btVector3(0, 0, 0));
    }
    // Bullet picks a body's default collision group when it is added, and kinematic bodies get a
    // different one from dynamic bodies, so a change of mode needs a new add.
    PhysicsWorld::ReAddBody(*this);
}

void Rigidbody::SetUseGravity(bool useGravity) {
    useGravity_ = useGravity;
    ApplyMode();
}

void Rigidbody::SetSleepThreshold(float threshold) {
    sleepThreshold_ = std::max(threshold, 0.0f);
    // The library sleeps on speeds: the speed whose mass-normalised energy v²/2 is the threshold.
    const float speed = std::sqrt(2.0f * sleepThreshold_);
    // The default 0.005 gives √0.01 = 0.1, used for both the linear and the angular speed.
    body_->setSleepingThresholds(speed, speed);
}

Vector3 Rigidbody::velocity() const { return detail::FromBullet(body_->getLinearVelocity()); }

void Rigidbody::SetVelocity(const Vector3& velocity) {
    body_->setLinearVelocity(detail::ToBullet(velocity));
    // A zero velocity does not wake a sleeping body.
    if (!isKinematic_ && velocity.sqrMagnitude() > 0.0f) body_->activate(true);
}

Vector3 Rigidbody::angularVelocity() const { return detail::FromBullet(body_->getAngularVelocity()); }

void Rigidbody::SetAngularVelocity(const Vector3& velocity) {
    body_->setAngularVelocity(detail::ToBullet(velocity));
    if (!isKinematic_ && velocity.sqrMagnitude() > 0.0f) body_->activate(true);
}

void Rigidbody::AddForce(const Vector3& force, ForceMode mode) {
    if (isKinematic_) return;
    const btVector3 value = detail::ToBullet(force);
    switch (mode) {
        case ForceMode::Force: body_->applyCentralForce(value); break;
        // Bullet divides forces by the mass, so multiplying first cancels it: with mass 2 and a =
        // 3 the force is 6 and Δv = 6·Δ / 2 = 3·Δ.
        case ForceMode::Acceleration: body_->applyCentralForce(value * mass_); break;
        case ForceMode::Impulse: body_->applyCentralImpulse(value); break;
        case ForceMode::VelocityChange: body_->setLinearVelocity(body_->getLinearVelocity() + value); break;
    }
    body_->activate(true);
}

bool Rigidbody::IsSleeping() const { return !isKinematic_ && !body_->isActive(); }

void Rigidbody::WakeUp() {
    if (!isKinematic_) body_->activate(true);
}

void Rigidbody::OnEnable() { PhysicsWorld::AddBody(*this); }

void Rigidbody::OnDisable() { PhysicsWorld::RemoveBody(*this); }

void Rigidbody::ApplyMode() {
    int flags = body_->getCollisionFlags() & ~btCollisionObject::CF_KINEMATIC_OBJECT;
    btVector3 inertia(0, 0, 0);
    if (isKinematic_) {
        flags |= btCollisionObject::CF_KINEMATIC_OBJECT;
        body_->setMassProps(0.0f, inertia);
        body_->setActivationState(DISABLE_DEACTIVATION);
    } else {
        // Without a shape the inertia stays zero, which Bullet treats as infinite: the body can
        // move, but torque does not turn it.
        if (const auto* shape = body_->getCollisionShape()) shape->calculateLocalInertia(mass_, inertia);
        body_->setMassProps(mass_, inertia);
        // setActivationState cannot leave DISABLE_DEACTIVATION, so the state is forced; otherwise
        // a body released from kinematic mode could never fall asleep.
        if (body_->getActivationState() == DISABLE_DEACTIVATION) body_->forceActivationState(ACTIVE_TAG);
    }
    body_->setCollisionFlags(flags);
    // setMassProps sets the inertia in the body's own frame; this brings the world-space tensor in
    // line with it.
    body_->updateInertiaTensor();
    body_->setGravity(useGravity_ && !isKinematic_ ? detail::ToBullet(PhysicsWorld::gravity()) : btVector3(0, 0, 0));
}

}  // namespace engine
