#pragma once
// A 2D collision shape on a scene object, in the x-y plane. A collider belongs to the nearest
// running Rigidbody2D on its object or above it and moves with that body; without a body it is
// a static collider that follows its transform. Shapes are in world units (scale does not
// apply); a collider on a child object keeps the place on its body that it had when the body's
// shapes were last rebuilt (on any start, stop, shape or hierarchy change). The collider's
// layer is its scene object's layer, read when a query runs. Main thread; lives with its scene
// object.

#include <memory>

#include "platform/engine/Component.h"
#include "platform/engine/math/Vector2.h"

class b2Shape;

namespace engine {

class Rigidbody2D;

class Collider2D : public Component {
public:
    // The body this collider moves with; empty for a static collider.
    Handle<Rigidbody2D> attachedRigidbody() const;

    // The shape around `center` (the collider's origin in its body's frame), turned by `angle`
    // radians relative to that frame.
    virtual std::unique_ptr<b2Shape> CreateShape(const Vector2& center, float angle) const = 0;

protected:
    Collider2D() = default;
    // Tells the world that the shape changed.
    void ShapeChanged();

    void OnEnable() override;
    void OnDisable() override;
};

class CircleCollider2D final : public Collider2D {
public:
    float radius() const { return radius_; }
    void SetRadius(float radius);
    std::unique_ptr<b2Shape> CreateShape(const Vector2& center, float angle) const override;

private:
    float radius_ = 0.5f;
};

class BoxCollider2D final : public Collider2D {
public:
    // Full edge lengths (default 1, 1).
    const Vector2& size() const { return size_; }
    void SetSize(const Vector2& size);
    std::unique_ptr<b2Shape> CreateShape(const Vector2& center, float angle) const override;

private:
    Vector2 size_ = Vector2::one;
};

}  // namespace engine
