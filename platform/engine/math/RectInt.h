#pragma once
// Axis-aligned int rectangle from a corner (x, y) and a size; a negative size extends the other
// way. The min edges belong to the rectangle, the max edges do not. Corners and sizes wrap around
// in two's complement, as the engine's int type does.

#include "platform/engine/math/Mathf.h"
#include "platform/engine/math/Vector2.h"
#include "platform/engine/math/Vector2Int.h"
#include "platform/engine/math/WrappingInt.h"

namespace engine {

struct RectInt {
    int x = 0;
    int y = 0;
    int width = 0;
    int height = 0;

    constexpr RectInt() = default;
    constexpr RectInt(int x, int y, int width, int height)
        : x(x), y(y), width(width), height(height) {}
    constexpr RectInt(const Vector2Int& position, const Vector2Int& size)
        : x(position.x), y(position.y), width(size.x), height(size.y) {}

    int xMin() const { return Mathf::Min(x, wrapping::Add(x, width)); }
    int yMin() const { return Mathf::Min(y, wrapping::Add(y, height)); }
    int xMax() const { return Mathf::Max(x, wrapping::Add(x, width)); }
    int yMax() const { return Mathf::Max(y, wrapping::Add(y, height)); }
    constexpr Vector2Int position() const { return {x, y}; }
    constexpr Vector2Int size() const { return {width, height}; }
    Vector2Int min() const { return {xMin(), yMin()}; }
    Vector2Int max() const { return {xMax(), yMax()}; }
    constexpr Vector2 center() const {
        return {static_cast<float>(x) + static_cast<float>(width) / 2.0f,
                static_cast<float>(y) + static_cast<float>(height) / 2.0f};
    }

    void SetMinMax(const Vector2Int& minPosition, const Vector2Int& maxPosition) {
        x = minPosition.x;
        y = minPosition.y;
        width = wrapping::Subtract(maxPosition.x, minPosition.x);
        height = wrapping::Subtract(maxPosition.y, minPosition.y);
    }
    bool Contains(const Vector2Int& point) const {
        return point.x >= xMin() && point.y >= yMin() && point.x < xMax() && point.y < yMax();
    }
    bool Overlaps(const RectInt& other) const {
        return other.xMin() < xMax() && other.xMax() > xMin() && other.yMin() < yMax() &&
               other.yMax() > yMin();
    }

    constexpr bool operator==(const RectInt&) const = default;
};

}  // namespace engine
