/*
 * Moves rectangle edges and tests points and other rectangles against the area. Only corner and
 * size are stored, so moving a min edge must also change the size, and the tests flip negative
 * sizes first only when asked.
 */
#include "platform/engine/math/Rect.h"

namespace engine {
namespace {

// The same area with a non-negative width and height.
Rect Unmirrored(const Rect& rect) {
    Rect result = rect;
    if (result.width < 0.0f) {
        // The corner moves while width is still negative: x = 10 with width -4 becomes x = 6 with
        // width 4.
        result.x += result.width;
        result.width = -result.width;
    }
    if (result.height < 0.0f) {
        result.y += result.height;
        result.height = -result.height;
    }
    return result;
}

}  // namespace

void Rect::SetXMin(float value) {
    // Read before x changes, because xMax is derived from x.
    const float oldMax = xMax();
    x = value;
    width = oldMax - x;
}

void Rect::SetYMin(float value) {
    const float oldMax = yMax();
    y = value;
    height = oldMax - y;
}

void Rect::SetCenter(const Vector2& value) {
    x = value.x - width / 2.0f;
    y = value.y - height / 2.0f;
}

bool Rect::Contains(const Vector2& point, bool allowInverse) const {
    const Rect area = allowInverse ? Unmirrored(*this) : *this;
    // A negative size that was not flipped puts min above max, so no point passes.
    return point.x >= area.xMin() && point.x < area.xMax() && point.y >= area.yMin() &&
           point.y < area.yMax();
}

bool Rect::Overlaps(const Rect& other, bool allowInverse) const {
    const Rect self = allowInverse ? Unmirrored(*this) : *this;
    const Rect that = allowInverse ? Unmirrored(other) : other;
    // Strict comparisons mean rectangles that merely share an edge do not overlap.
    return that.xMax() > self.xMin() && that.xMin() < self.xMax() && that.yMax() > self.yMin() &&
           that.yMin() < self.yMax();
}

bool Rect::Equals(const Rect& other) const {
    return Mathf::SameValue(x, other.x) && Mathf::SameValue(y, other.y) &&
           Mathf::SameValue(width, other.width) && Mathf::SameValue(height, other.height);
}

}  // namespace engine
