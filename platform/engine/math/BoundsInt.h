#pragma once
// Axis-aligned int box from a corner position and a size; a negative size extends the other
// way. The min faces belong to the box, the max faces do not. Corners and sizes wrap around in
// two's complement, as the engine's int type does (through Vector3Int).

#include "platform/engine/math/Vector3.h"
#include "platform/engine/math/Vector3Int.h"

namespace engine {

struct BoundsInt {
    Vector3Int position;
    Vector3Int size;

    constexpr BoundsInt() = default;
    constexpr BoundsInt(const Vector3Int& position, const Vector3Int& size)
        : position(position), size(size) {}
    constexpr BoundsInt(int x, int y, int z, int sizeX, int sizeY, int sizeZ)
        : position(x, y, z), size(sizeX, sizeY, sizeZ) {}

    Vector3Int min() const { return Vector3Int::Min(position, position + size); }
    Vector3Int max() const { return Vector3Int::Max(position, position + size); }
    constexpr Vector3 center() const {
        return Vector3(position) + Vector3(size) / 2.0f;
    }

    void SetMinMax(const Vector3Int& minPosition, const Vector3Int& maxPosition) {
        position = minPosition;
        size = maxPosition - minPosition;
    }
    bool Contains(const Vector3Int& point) const {
        const Vector3Int low = min();
        const Vector3Int high = max();
        return point.x >= low.x && point.y >= low.y && point.z >= low.z && point.x < high.x &&
               point.y < high.y && point.z < high.z;
    }

    constexpr bool operator==(const BoundsInt&) const = default;
};

}  // namespace engine
