#pragma once
// A collision shape on a scene object. A collider belongs to the nearest running Rigidbody on
// its object or above it, and moves with that body as one part of the body's compound shape;
// without a body it is a static collider that follows its transform. Triggers never join a
// body: they report overlaps (ContactListener) and push nothing. The collider's layer is its
// scene object's layer, read when a query runs. Main thread; lives with its scene object.
//
// Editor fields: "enabled" (bool), "isTrigger" (bool), "center" ([x, y, z] in the object's frame).

#include <memory>

#include "platform/engine/Component.h"
#include "platform/engine/math/Vector3.h"
#include "platform/framework/scenefile/EditorFields.h"

class btCollisionShape;

namespace engine {

class Rigidbody;

class Collider : public Component, public framework::EditorFields {
public:
    void ReadEditorFields(const framework::SceneFields& fields) override;

    bool isTrigger() const { return isTrigger_; }
    void SetIsTrigger(bool isTrigger);
    // Offset of the shape from the object's origin, in the object's frame.
    const Vector3& center() const { return center_; }
    void SetCenter(const Vector3& center);
    // The body this collider moves with; empty for a static collider or a trigger.
    Handle<Rigidbody> attachedRigidbody() const;

    // The shape in the object's frame without the centre offset; the world keeps it while a
    // compound holds it.
    virtual std::shared_ptr<btCollisionShape> CreateShape() const = 0;

protected:
    Collider() = default;
    // Tells the world that the shape changed.
    void ShapeChanged();

    void OnEnable() override;
    void OnDisable() override;

private:
    bool isTrigger_ = false;
    Vector3 center_;
};

class BoxCollider final : public Collider {
public:
    void ReadEditorFields(const framework::SceneFields& fields) override;
    // Full edge lengths (default 1, 1, 1).
    const Vector3& size() const { return size_; }
    void SetSize(const Vector3& size);
    std::shared_ptr<btCollisionShape> CreateShape() const override;

private:
    Vector3 size_ = Vector3::one;
};

class SphereCollider final : public Collider {
public:
    void ReadEditorFields(const framework::SceneFields& fields) override;
    float radius() const { return radius_; }
    void SetRadius(float radius);
    std::shared_ptr<btCollisionShape> CreateShape() const override;

private:
    float radius_ = 0.5f;
};

// A capsule along the object's x (0), y (1) or z (2) axis; `height` includes both caps.
class CapsuleCollider final : public Collider {
public:
    void ReadEditorFields(const framework::SceneFields& fields) override;
    float radius() const { return radius_; }
    void SetRadius(float radius);
    float height() const { return height_; }
    void SetHeight(float height);
    int direction() const { return direction_; }
    // 0, 1 or 2; anything else is refused with an error.
    void SetDirection(int direction);
    std::shared_ptr<btCollisionShape> CreateShape() const override;

private:
    float radius_ = 0.5f;
    float height_ = 2.0f;
    int direction_ = 1;
};

}  // namespace engine
