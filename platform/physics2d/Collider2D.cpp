/*
 * Turns collider settings into Box2D shapes and tells Physics2D when they are out of date. Changes
 * only mark the world; the rebuild before the next step or query calls CreateShape.
 */
#include "platform/physics2d/Collider2D.h"

#include <box2d/box2d.h>

#include <algorithm>

#include "platform/physics2d/Physics2D.h"
#include "platform/physics2d/Rigidbody2D.h"

namespace engine {

Handle<Rigidbody2D> Collider2D::attachedRigidbody() const { return Physics2D::OwnerOf(*this); }

// A collider that is not running needs no mark, because AddCollider sets it on enabling.
void Collider2D::ShapeChanged() {
    if (isActiveAndEnabled()) Physics2D::ShapesChanged();
}

void Collider2D::OnEnable() { Physics2D::AddCollider(*this); }

void Collider2D::OnDisable() { Physics2D::RemoveCollider(*this); }

void CircleCollider2D::SetRadius(float radius) {
    radius_ = radius;
    ShapeChanged();
}

// The angle is unused, as turning a circle about its center changes nothing. A negative radius
// stays in the field but gives radius 0 here.
std::unique_ptr<b2Shape> CircleCollider2D::CreateShape(const Vector2& center, float) const {
    auto circle = std::make_unique<b2CircleShape>();
    circle->m_p.Set(center.x, center.y);
    circle->m_radius = std::max(radius_, 0.0f);
    return circle;
}

void BoxCollider2D::SetSize(const Vector2& size) {
    size_ = size;
    ShapeChanged();
}

std::unique_ptr<b2Shape> BoxCollider2D::CreateShape(const Vector2& center, float angle) const {
    // The library refuses degenerate boxes: edges shorter than its tolerance are widened to it.
    const float half = b2_linearSlop;
    // SetAsBox takes half extents, so a size of (0, 2) becomes (b2_linearSlop, 1).
    auto box = std::make_unique<b2PolygonShape>();
    box->SetAsBox(std::max(size_.x * 0.5f, half), std::max(size_.y * 0.5f, half), b2Vec2(center.x, center.y), angle);
    return box;
}

}  // namespace engine
