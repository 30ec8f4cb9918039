/*
 * Computes corners, changed copies, corner tests and random points for rectangles held as a min
 * corner with width and height. The shorter GetZoomed and GetScaled overloads forward to the
 * widest one, and merging takes the outer limits of both inputs. RandomPosition draws each axis on
 * its own, whereas RandomPositionOnEdge makes a single weighted roll and converts it to a place on
 * the boundary.
 */
#include "foundations/extensions/RectExtension.h"

#include <array>

#include "foundations/extensions/ExtensionErrors.h"
#include "foundations/random/VoRandom.h"
#include "platform/engine/Random.h"

using engine::Mathf;
using engine::Rect;
using engine::Vector2;

std::vector<Vector2> RectExtension::GetVertices(const Rect& self) {
    return {{self.xMin(), self.yMin()}, {self.xMax(), self.yMin()}, {self.xMax(), self.yMax()},
            {self.xMin(), self.yMax()}};
}

engine::Bounds RectExtension::ToBounds(const Rect& self) {
    const Vector2 center = self.center();
    return engine::Bounds({center.x, center.y, 0}, {self.width, self.height, 0});
}

Rect RectExtension::GetZoomed(const Rect& self, float size) {
    return GetZoomed(self, Vector2(size, size));
}
Rect RectExtension::GetZoomed(const Rect& self, const Vector2& cornerOffset) {
    return GetZoomed(self, cornerOffset, cornerOffset);
}
Rect RectExtension::GetZoomed(const Rect& self, const Vector2& minCornerOffset,
                              const Vector2& maxCornerOffset) {
    const Vector2 min = self.min() - minCornerOffset;
    const Vector2 max = self.max() + maxCornerOffset;
    // The size comes from both moved corners: a width of 10 becomes 14 with offset 2, and -2 with
    // offset -6.
    return Rect(min, max - min);
}

Rect RectExtension::GetScaled(const Rect& self, float scale) { return GetScaled(self, scale, scale); }
Rect RectExtension::GetScaled(const Rect& self, const Vector2& scale) {
    return GetScaled(self, scale.x, scale.y);
}
Rect RectExtension::GetScaled(const Rect& self, float scaleX, float scaleY) {
    const Vector2 center = self.center();
    // The min corner lies half the new size from the centre: centre 5 and width 4 scaled by 2
    // start at 1 and are 8 wide.
    return {center.x - self.width * scaleX * 0.5f, center.y - self.height * scaleY * 0.5f,
            self.width * scaleX, self.height * scaleY};
}

Rect RectExtension::GetMerged(const Rect& self, const Vector2& point) {
    // A point within the limits changes nothing; x = 12 stretches a range of 0 to 10 to 0 to 12.
    return Rect::MinMaxRect(Mathf::Min(self.xMin(), point.x), Mathf::Min(self.yMin(), point.y),
                            Mathf::Max(self.xMax(), point.x), Mathf::Max(self.yMax(), point.y));
}
Rect RectExtension::GetMerged(const Rect& self, const Rect& rect) {
    return Rect::MinMaxRect(Mathf::Min(self.xMin(), rect.xMin()), Mathf::Min(self.yMin(), rect.yMin()),
                            Mathf::Max(self.xMax(), rect.xMax()), Mathf::Max(self.yMax(), rect.yMax()));
}

bool RectExtension::Contains(const Rect& source, const Rect& target) {
    // The upper edges are exclusive, so a target sharing the source's max corner is not contained,
    // an equal rectangle included.
    return source.Contains(target.min()) && source.Contains(target.max());
}

bool RectExtension::Intersects(const Rect& source, const Rect& target) {
    return source.Contains(target.min()) != source.Contains(target.max());
}

Vector2 RectExtension::RandomPosition(const Rect& self) {
    // The draw can return xMax itself, a point that the rectangle's own Contains leaves out.
    const float x = engine::Random::Range(self.xMin(), self.xMax());
    const float y = engine::Random::Range(self.yMin(), self.yMax());
    return {x, y};
}

Vector2 RectExtension::RandomPositionOnEdge(const Rect& self) {
    std::array<float, 4> chances{self.width, self.height, self.width, self.height};
    float r = 0;
    // The cases read r as a distance along all four edges laid end to end, so each subtracts the
    // lengths before its own. With width 4 and height 2, r = 7 falls on the top edge, 7 - 4 - 2 =
    // 1 from the right corner, giving x = xMax - 1.
    switch (VoRandom::GetRoll(chances, r)) {
        case 0: return {self.xMin() + r, self.yMin()};
        // This edge is measured down from yMax and the left one up from yMin. Either way the
        // offset covers the edge's length once, which keeps the spread even.
        case 1: return {self.xMax(), self.yMax() - (r - self.width)};
        case 2: return {self.xMax() - (r - self.width - self.height), self.yMax()};
        case 3: return {self.xMin(), self.yMin() + (r - 2 * self.width - self.height)};
        default: throw ExtensionError("unexpected result");
    }
}
