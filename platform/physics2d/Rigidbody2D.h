#pragma once
// A 2D body that the 2D physics step moves in the x-y plane (or, kinematic, that follows its
// transform). Its shape is that of the colliders on its object and below it that have no
// nearer body. After each step a dynamic body writes its position (x, y; z is kept) and its
// turn about z to its transform; moving the transform between steps moves the body there,
// keeping its velocity. Main thread; lives with its scene object.

#include "platform/engine/Component.h"
#include "platform/engine/math/Vector2.h"

class b2Body;

namespace engine {

enum class ForceMode2D {
    Force,    // newtons over the next step: Δv = F·Δ / mass
    Impulse,  // Δv = I / mass, at once
};

class Rigidbody2D final : public Component {
public:
    float mass() const { return mass_; }
    // Must be positive; anything else is refused with an error.
    void SetMass(float mass);
    bool isKinematic() const { return isKinematic_; }
    void SetIsKinematic(bool kinematic);

    // Zero while the body is not running.
    Vector2 velocity() const;
    void SetVelocity(const Vector2& velocity);
    // A kinematic or stopped body ignores forces.
    void AddForce(const Vector2& force, ForceMode2D mode = ForceMode2D::Force);

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    friend class Physics2D;
    // Brings the library body's type and mass in line with the fields.
    void ApplyMode();

    b2Body* body_ = nullptr;  // owned by the 2D world while the component runs
    float mass_ = 1.0f;
    bool isKinematic_ = false;
};

}  // namespace engine
