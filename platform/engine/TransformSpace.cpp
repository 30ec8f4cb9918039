// The spatial half of Transform: world values through the parent chain.
#include "platform/engine/Transform.h"

namespace engine {

namespace {

// Component-wise a / b, keeping a where b is zero.
Vector3 DivideScale(const Vector3& a, const Vector3& b) {
    // A zero divisor cannot be undone, so the value passes through: 6 / 2 gives 3, 6 / 0 gives 6.
    auto divide = [](float x, float y) { return y == 0.0f ? x : x / y; };
    return {divide(a.x, b.x), divide(a.y, b.y), divide(a.z, b.z)};
}

}  // namespace

Matrix4x4 Transform::localToWorldMatrix() const {
    const Matrix4x4 local = Matrix4x4::TRS(localPosition_, localRotation_, localScale_);
    // The local matrix stands on the right so that it applies first, then each parent's, out to
    // the root.
    return parent_ ? parent_->localToWorldMatrix() * local : local;
}

Vector3 Transform::position() const {
    // localPosition_ is given in the parent's space, so the parent's matrix applies, not this
    // object's own.
    return parent_ ? parent_->localToWorldMatrix().MultiplyPoint3x4(localPosition_) : localPosition_;
}

void Transform::SetPosition(const Vector3& position) {
    localPosition_ = parent_ ? parent_->worldToLocalMatrix().MultiplyPoint3x4(position) : position;
}

Quaternion Transform::rotation() const {
    return parent_ ? parent_->rotation() * localRotation_ : localRotation_;
}

void Transform::SetRotation(const Quaternion& rotation) {
    // Undoes rotation(): world is parent times local, so local is the parent's inverse times
    // world.
    localRotation_ = parent_ ? Quaternion::Inverse(parent_->rotation()) * rotation : rotation;
}

void Transform::Rotate(const Vector3& axis, float angle, Space relativeTo) {
    const Quaternion turn = Quaternion::AngleAxis(angle, axis);
    // Multiplying on the right turns about the object's own axes; the world case multiplies the
    // world rotation on the left.
    if (relativeTo == Space::Self) localRotation_ = localRotation_ * turn;
    else SetRotation(turn * rotation());
}

Vector3 Transform::lossyScale() const {
    return parent_ ? localToWorldMatrix().lossyScale() : localScale_;
}

Vector3 Transform::TransformPoint(const Vector3& point) const {
    return localToWorldMatrix().MultiplyPoint3x4(point);
}

Vector3 Transform::InverseTransformPoint(const Vector3& point) const {
    return worldToLocalMatrix().MultiplyPoint3x4(point);
}

Vector3 Transform::TransformDirection(const Vector3& direction) const {
    return rotation() * direction;
}

Vector3 Transform::InverseTransformDirection(const Vector3& direction) const {
    return Quaternion::Inverse(rotation()) * direction;
}

void Transform::SetWorldPose(const Pose& pose) {
    SetPosition(pose.position);
    SetRotation(pose.rotation);
    // Divides out the parent's scale: world 6 under a parent of 2 stores 3. Under rotated,
    // unevenly scaled parents the result is approximate.
    localScale_ = parent_ ? DivideScale(pose.scale, parent_->lossyScale()) : pose.scale;
}

}  // namespace engine
