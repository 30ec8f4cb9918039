/*
 * Holds the editable dimensions of box, sphere and capsule colliders and turns them into Bullet
 * shapes. Enabling or disabling a collider adds it to or removes it from the physics world, and
 * setters tell the world when a live collider's shape changed. CreateShape works from the current
 * fields and clamps negative sizes there, so the fields keep the values they were given.
 */
#include "platform/physics/Collider.h"

#include <BulletCollision/CollisionShapes/btBoxShape.h>
#include <BulletCollision/CollisionShapes/btCapsuleShape.h>
#include <BulletCollision/CollisionShapes/btSphereShape.h>

#include <algorithm>

#include "platform/engine/Log.h"
#include "platform/framework/scenefile/SceneFields.h"
#include "platform/physics/PhysicsWorld.h"
#include "platform/physics/Rigidbody.h"
#include "platform/physics/detail/BulletMath.h"

namespace engine {

void Collider::ReadEditorFields(const framework::SceneFields& fields) {
    // Starts from the current state, which is handed back to SetEnabled if the read leaves the
    // local unchanged.
    bool enabledField = enabled();
    fields.Read("enabled", enabledField);
    SetEnabled(enabledField);
    fields.Read("isTrigger", isTrigger_);
    fields.Read("center", center_);
}

void Collider::SetIsTrigger(bool isTrigger) {
    // An unchanged flag returns early, so the world is not told of a change for nothing.
    if (isTrigger_ == isTrigger) return;
    isTrigger_ = isTrigger;
    ShapeChanged();
}

void Collider::SetCenter(const Vector3& center) {
    center_ = center;
    ShapeChanged();
}

Handle<Rigidbody> Collider::attachedRigidbody() const { return PhysicsWorld::OwnerOf(*this); }

// Setters call this after storing the new value. A collider that is not running is not in the
// world, so there is nothing to refresh.
void Collider::ShapeChanged() {
    if (isActiveAndEnabled()) PhysicsWorld::ShapesChanged();
}

void Collider::OnEnable() { PhysicsWorld::AddCollider(*this); }

void Collider::OnDisable() { PhysicsWorld::RemoveCollider(*this); }

void BoxCollider::ReadEditorFields(const framework::SceneFields& fields) {
    // The shared fields are read first; an override that left this call out would lose the trigger
    // flag, the center and the enabled state.
    Collider::ReadEditorFields(fields);
    fields.Read("size", size_);
}

void BoxCollider::SetSize(const Vector3& size) {
    size_ = size;
    ShapeChanged();
}

std::shared_ptr<btCollisionShape> BoxCollider::CreateShape() const {
    // Bullet's box takes half extents: size (2, 4, 6) becomes (1, 2, 3). A negative component
    // becomes 0.
    return std::make_shared<btBoxShape>(detail::ToBullet(Vector3::Max(size_ * 0.5f, Vector3::zero)));
}

void SphereCollider::ReadEditorFields(const framework::SceneFields& fields) {
    Collider::ReadEditorFields(fields);
    fields.Read("radius", radius_);
}

void SphereCollider::SetRadius(float radius) {
    radius_ = radius;
    ShapeChanged();
}

std::shared_ptr<btCollisionShape> SphereCollider::CreateShape() const {
    return std::make_shared<btSphereShape>(std::max(radius_, 0.0f));
}

void CapsuleCollider::ReadEditorFields(const framework::SceneFields& fields) {
    Collider::ReadEditorFields(fields);
    fields.Read("radius", radius_);
    fields.Read("height", height_);
    // Read into a local so that SetDirection can refuse a bad value; the previous axis then stays.
    int directionField = direction_;
    fields.Read("direction", directionField);
    SetDirection(directionField);
}

void CapsuleCollider::SetRadius(float radius) {
    radius_ = radius;
    ShapeChanged();
}

void CapsuleCollider::SetHeight(float height) {
    height_ = height;
    ShapeChanged();
}

void CapsuleCollider::SetDirection(int direction) {
    if (direction < 0 || direction > 2) {
        Log::Error("A capsule's direction is 0, 1 or 2.");
        return;
    }
    direction_ = direction;
    ShapeChanged();
}

// Height is measured over both caps: height 2 with radius 0.5 leaves a straight part of 1. Height
// 0.8 with the same radius would leave -0.2, which is raised to 0 and gives a sphere.
std::shared_ptr<btCollisionShape> CapsuleCollider::CreateShape() const {
    const float radius = std::max(radius_, 0.0f);
    // The library's height is the straight part between the caps.
    const float straight = std::max(height_ - 2.0f * radius, 0.0f);
    // 0 is the X axis and 2 the Z axis; the default covers 1, as Bullet's plain capsule stands
    // along Y.
    switch (direction_) {
        case 0: return std::make_shared<btCapsuleShapeX>(radius, straight);
        case 2: return std::make_shared<btCapsuleShapeZ>(radius, straight);
        default: return std::make_shared<btCapsuleShape>(radius, straight);
    }
}

}  // namespace engine
