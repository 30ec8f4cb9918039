#pragma once
// A body that the physics step moves (or, kinematic, that follows its transform and pushes
// others). Its shape is the compound of the colliders on its object and below it that have no
// nearer body; the compound is rebuilt when the hierarchy or a collider changes, so a part
// unparented and given its own body splits off. The body's frame is its transform's pose.
// After each step a dynamic body writes its pose to its transform; moving the transform
// between steps moves the body there, keeping its velocity. Main thread; lives with its object.
//
// Drag is ours, not the library's: after each step of Δ the velocity is multiplied by
// max(0, 1 − Δ·drag), so a step gives v ← max(0, 1 − Δ·drag)·(v + g·Δ).
//
// Editor fields: "mass" (default 1), "drag" (0), "isKinematic" (false), "useGravity" (true).

#include <memory>

#include "platform/engine/Component.h"
#include "platform/engine/math/Vector3.h"
#include "platform/framework/scenefile/EditorFields.h"

class btMotionState;
class btRigidBody;

namespace engine {

enum class ForceMode {
    Force,           // newtons over the next step: Δv = F·Δ / mass
    Acceleration,    // Δv = a·Δ, whatever the mass
    Impulse,         // Δv = I / mass, at once
    VelocityChange,  // Δv = v, at once
};

class Rigidbody final : public Component, public framework::EditorFields {
public:
    Rigidbody();
    ~Rigidbody() override;
    void ReadEditorFields(const framework::SceneFields& fields) override;

    float mass() const { return mass_; }
    // Must be positive; anything else is refused with an error.
    void SetMass(float mass);
    float drag() const { return drag_; }
    // Negative values are taken as 0.
    void SetDrag(float drag);
    bool isKinematic() const { return isKinematic_; }
    // Leaving kinematic mode starts the body at rest.
    void SetIsKinematic(bool kinematic);
    bool useGravity() const { return useGravity_; }
    void SetUseGravity(bool useGravity);
    // Mass-normalised kinetic energy below which the body may fall asleep (default 0.005).
    float sleepThreshold() const { return sleepThreshold_; }
    void SetSleepThreshold(float threshold);

    Vector3 velocity() const;
    void SetVelocity(const Vector3& velocity);
    Vector3 angularVelocity() const;
    void SetAngularVelocity(const Vector3& velocity);
    // A kinematic body ignores forces.
    void AddForce(const Vector3& force, ForceMode mode = ForceMode::Force);
    bool IsSleeping() const;
    void WakeUp();

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    friend class PhysicsWorld;
    // Brings the library body's flags, mass and gravity in line with the fields.
    void ApplyMode();

    // The motion state carries a kinematic body's pose into the step.
    std::unique_ptr<btMotionState> motion_;
    std::unique_ptr<btRigidBody> body_;
    float mass_ = 1.0f;
    float drag_ = 0.0f;
    bool isKinematic_ = false;
    bool useGravity_ = true;
    float sleepThreshold_ = 0.005f;
};

}  // namespace engine
