#pragma once
// Operations on float rectangles: corners, conversion to a box, copies with position or size
// replaced, growing by corner offsets, scaling about the centre, merging, containment and
// overlap of corners, perimeter and random points inside and on the boundary. Every operation
// returns a new value; nothing is validated (negative sizes pass through). A point lies inside
// when xMin <= x < xMax and yMin <= y < yMax.

#include <vector>

#include "platform/engine/math/Bounds.h"
#include "platform/engine/math/Rect.h"

class RectExtension {
public:
    using Rect = engine::Rect;
    using Vector2 = engine::Vector2;

    // (min.x, min.y), (max.x, min.y), (max.x, max.y), (min.x, max.y).
    static std::vector<Vector2> GetVertices(const Rect& self);
    // Centre (centre.x, centre.y, 0), size (width, height, 0).
    static engine::Bounds ToBounds(const Rect& self);

    // Position replaced, size kept (the rectangle moves).
    static Rect NewX(const Rect& self, float x) { return {x, self.y, self.width, self.height}; }
    static Rect NewY(const Rect& self, float y) { return {self.x, y, self.width, self.height}; }
    static Rect NewXY(const Rect& self, float x, float y) { return {x, y, self.width, self.height}; }
    // Size replaced, min corner kept.
    static Rect NewW(const Rect& self, float width) { return {self.x, self.y, width, self.height}; }
    static Rect NewH(const Rect& self, float height) { return {self.x, self.y, self.width, height}; }
    static Rect NewWH(const Rect& self, float width, float height) {
        return {self.x, self.y, width, height};
    }
    static Rect NewSize(const Rect& self, const Vector2& size) {
        return {self.x, self.y, size.x, size.y};
    }
    // Moved so that its centre is `center`, size kept.
    static Rect NewCenter(const Rect& self, const Vector2& center) {
        return {center.x - self.width / 2, center.y - self.height / 2, self.width, self.height};
    }

    // Min corner moved by -minCornerOffset, max corner by +maxCornerOffset.
    static Rect GetZoomed(const Rect& self, float size);
    static Rect GetZoomed(const Rect& self, const Vector2& cornerOffset);
    static Rect GetZoomed(const Rect& self, const Vector2& minCornerOffset,
                          const Vector2& maxCornerOffset);
    // Scaled about the unchanged centre.
    static Rect GetScaled(const Rect& self, float scale);
    static Rect GetScaled(const Rect& self, const Vector2& scale);
    static Rect GetScaled(const Rect& self, float scaleX, float scaleY);

    static Rect GetMerged(const Rect& self, const Vector2& point);
    static Rect GetMerged(const Rect& self, const Rect& rect);
    // Both corners of target inside source (max tested only when min passed).
    static bool Contains(const Rect& source, const Rect& target);
    // Exactly one corner of target inside source.
    static bool Intersects(const Rect& source, const Rect& target);
    static float GetPerimeter(const Rect& self) {
        return (self.width + self.width) + (self.height + self.height);
    }

    // x as a float draw in [xMin, xMax], then y in [yMin, yMax].
    static Vector2 RandomPosition(const Rect& self);
    // A point spread evenly along the boundary: one roll over the edge lengths (bottom, right,
    // top, left) with VoRandom.GetRoll, walked counter-clockwise from (xMin, yMin). A
    // rectangle without perimeter raises ExtensionError("unexpected result").
    static Vector2 RandomPositionOnEdge(const Rect& self);
};
