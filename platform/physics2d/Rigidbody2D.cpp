/*
 * Passes velocity and forces through to the physics library's body and keeps that body's type and
 * mass in line with the fields. Enabling and disabling hand the component to and from Physics2D.
 * While body_ is null, the mass and mode setters still store their values, but velocity and force
 * calls have no effect.
 */
#include "platform/physics2d/Rigidbody2D.h"

#include <box2d/box2d.h>

#include "platform/engine/Log.h"
#include "platform/physics2d/Physics2D.h"

namespace engine {

void Rigidbody2D::SetMass(float mass) {
    // Negated so that NaN, which fails every comparison, is refused too.
    if (!(mass > 0.0f)) {
        Log::Error("Rigidbody2D mass must be positive");
        return;
    }
    mass_ = mass;
    ApplyMode();
}

void Rigidbody2D::SetIsKinematic(bool kinematic) {
    isKinematic_ = kinematic;
    ApplyMode();
}

Vector2 Rigidbody2D::velocity() const {
    if (!body_) return Vector2::zero;
    const b2Vec2 v = body_->GetLinearVelocity();
    return {v.x, v.y};
}

void Rigidbody2D::SetVelocity(const Vector2& velocity) {
    if (body_) body_->SetLinearVelocity({velocity.x, velocity.y});
}

void Rigidbody2D::AddForce(const Vector2& force, ForceMode2D mode) {
    if (!body_ || isKinematic_) return;
    // The true wakes a sleeping body, which would otherwise ignore the push.
    if (mode == ForceMode2D::Impulse) body_->ApplyLinearImpulseToCenter({force.x, force.y}, true);
    else body_->ApplyForceToCenter({force.x, force.y}, true);
}

void Rigidbody2D::OnEnable() { Physics2D::AddBody(*this); }

void Rigidbody2D::OnDisable() { Physics2D::RemoveBody(*this); }

void Rigidbody2D::ApplyMode() {
    if (!body_) return;
    body_->SetType(isKinematic_ ? b2_kinematicBody : b2_dynamicBody);
    // mass_ keeps its value while kinematic and is applied on the switch back to dynamic.
    if (isKinematic_) return;
    // The shapes give the centre and the spread of the mass; its amount is ours.
    body_->ResetMassData();
    b2MassData mass;
    body_->GetMassData(&mass);
    const float shapeMass = body_->GetFixtureList() ? mass.mass : 0.0f;
    // Turning inertia scales with the mass: shapes of mass 2 and inertia 3 under a mass_ of 4 give
    // 6. Without shape mass it is 0, which avoids dividing by zero.
    mass.I = shapeMass > 0.0f ? mass.I * (mass_ / shapeMass) : 0.0f;
    mass.mass = mass_;
    body_->SetMassData(&mass);
}

}  // namespace engine
