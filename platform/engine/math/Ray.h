#pragma once
// A half-line in world space: an origin and a unit direction. Plain value; any thread.

#include "platform/engine/math/Vector3.h"

namespace engine {

struct Ray {
    Ray() = default;
    // The direction is normalised; a zero direction stays zero.
    Ray(const Vector3& origin, const Vector3& direction) : origin(origin), direction(direction.normalized()) {}

    Vector3 GetPoint(float distance) const { return origin + direction * distance; }

    Vector3 origin;
    Vector3 direction;
};

}  // namespace engine
