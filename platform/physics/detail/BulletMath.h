#pragma once
// Conversions between the engine's math types and the physics library's.

#include <LinearMath/btTransform.h>

#include "platform/engine/Transform.h"
#include "platform/engine/math/Quaternion.h"
#include "platform/engine/math/Vector3.h"

namespace engine::detail {

inline btVector3 ToBullet(const Vector3& v) { return {v.x, v.y, v.z}; }
inline btQuaternion ToBullet(const Quaternion& q) { return {q.x, q.y, q.z, q.w}; }
inline Vector3 FromBullet(const btVector3& v) { return {v.x(), v.y(), v.z()}; }
inline Quaternion FromBullet(const btQuaternion& q) { return {q.x(), q.y(), q.z(), q.w()}; }

// The world pose of a transform (scale does not apply).
inline btTransform WorldPose(const Transform& transform) {
    return btTransform(ToBullet(transform.rotation()), ToBullet(transform.position()));
}

}  // namespace engine::detail
