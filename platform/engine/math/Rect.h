#pragma once
// Axis-aligned float rectangle from a corner (x, y) and a size. The min edges belong to the
// rectangle, the max edges do not.

#include "platform/engine/math/Vector2.h"
#include "platform/engine/math/Vector3.h"

namespace engine {

struct Rect {
    float x = 0.0f;
    float y = 0.0f;
    float width = 0.0f;
    float height = 0.0f;

    constexpr Rect() = default;
    constexpr Rect(float x, float y, float width, float height)
        : x(x), y(y), width(width), height(height) {}
    constexpr Rect(const Vector2& position, const Vector2& size)
        : x(position.x), y(position.y), width(size.x), height(size.y) {}

    static const Rect zero;
    static constexpr Rect MinMaxRect(float xmin, float ymin, float xmax, float ymax) {
        return {xmin, ymin, xmax - xmin, ymax - ymin};
    }

    void Set(float newX, float newY, float newWidth, float newHeight) {
        *this = {newX, newY, newWidth, newHeight};
    }

    constexpr float xMin() const { return x; }
    constexpr float yMin() const { return y; }
    constexpr float xMax() const { return x + width; }
    constexpr float yMax() const { return y + height; }
    constexpr Vector2 position() const { return {x, y}; }
    constexpr Vector2 size() const { return {width, height}; }
    constexpr Vector2 min() const { return {xMin(), yMin()}; }
    constexpr Vector2 max() const { return {xMax(), yMax()}; }
    constexpr Vector2 center() const { return {x + width / 2.0f, y + height / 2.0f}; }

    // Moving one edge keeps the opposite edge where it is.
    void SetXMin(float value);
    void SetYMin(float value);
    void SetXMax(float value) { width = value - x; }
    void SetYMax(float value) { height = value - y; }
    void SetMin(const Vector2& value) { SetXMin(value.x); SetYMin(value.y); }
    void SetMax(const Vector2& value) { SetXMax(value.x); SetYMax(value.y); }
    // Moves the rectangle so that its centre lies at value; the size is kept.
    void SetCenter(const Vector2& value);
    void SetPosition(const Vector2& value) { x = value.x; y = value.y; }
    void SetSize(const Vector2& value) { width = value.x; height = value.y; }

    // With allowInverse, a negative width or height counts as its mirror image.
    bool Contains(const Vector2& point, bool allowInverse = false) const;
    bool Contains(const Vector3& point, bool allowInverse = false) const {
        return Contains(Vector2(point), allowInverse);
    }
    bool Overlaps(const Rect& other, bool allowInverse = false) const;
    // Exact field equality (NaN equals NaN).
    bool Equals(const Rect& other) const;

    // Exact field equality, as the engine compares rectangles.
    constexpr bool operator==(const Rect&) const = default;
};

inline constexpr Rect Rect::zero{0.0f, 0.0f, 0.0f, 0.0f};

}  // namespace engine
