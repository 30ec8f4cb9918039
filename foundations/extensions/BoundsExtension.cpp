/*
 * Derives new boxes, corner points and random samples from a box treated as a centre and a full
 * size. The functions that replace components narrow down to NewCenter or NewSize, and the shorter
 * GetZoomed and GetScaled overloads forward to the widest one, so each family does its arithmetic
 * in one place. The random functions draw from the engine's static generator, so the order of
 * their draws decides which point a given random state yields.
 */
#include "foundations/extensions/BoundsExtension.h"

#include "platform/engine/Random.h"

using engine::Bounds;
using engine::Vector3;

std::vector<Vector3> BoundsExtension::GetVertices(const Bounds& self) {
    const Vector3 min = self.min();
    const Vector3 max = self.max();
    // Corner i + 4 is corner i moved along z, so index 1 (max.x, min.y, min.z) pairs with index 5.
    return {{min.x, min.y, min.z}, {max.x, min.y, min.z}, {max.x, max.y, min.z},
            {min.x, max.y, min.z}, {min.x, min.y, max.z}, {max.x, min.y, max.z},
            {max.x, max.y, max.z}, {min.x, max.y, max.z}};
}

engine::Rect BoundsExtension::ToRect(const Bounds& self) {
    const Vector3 size = self.size();
    // A rectangle starts at its min corner, so half the size comes off the centre: centre 5 with
    // size 4 starts at 3.
    return {self.center.x - size.x / 2, self.center.y - size.y / 2, size.x, size.y};
}

Bounds BoundsExtension::NewX(const Bounds& self, float x) {
    return NewCenter(self, {x, self.center.y, self.center.z});
}
Bounds BoundsExtension::NewY(const Bounds& self, float y) {
    return NewCenter(self, {self.center.x, y, self.center.z});
}
Bounds BoundsExtension::NewZ(const Bounds& self, float z) {
    return NewCenter(self, {self.center.x, self.center.y, z});
}
Bounds BoundsExtension::NewXY(const Bounds& self, float x, float y) {
    return NewCenter(self, {x, y, self.center.z});
}
Bounds BoundsExtension::NewXZ(const Bounds& self, float x, float z) {
    return NewCenter(self, {x, self.center.y, z});
}
Bounds BoundsExtension::NewYZ(const Bounds& self, float y, float z) {
    return NewCenter(self, {self.center.x, y, z});
}
// The other centre variants end here after filling in the components they keep.
Bounds BoundsExtension::NewCenter(const Bounds& self, const Vector3& center) {
    return Bounds(center, self.size());
}

Bounds BoundsExtension::NewW(const Bounds& self, float width) {
    const Vector3 size = self.size();
    return NewSize(self, {width, size.y, size.z});
}
Bounds BoundsExtension::NewH(const Bounds& self, float height) {
    const Vector3 size = self.size();
    return NewSize(self, {size.x, height, size.z});
}
Bounds BoundsExtension::NewD(const Bounds& self, float depth) {
    const Vector3 size = self.size();
    return NewSize(self, {size.x, size.y, depth});
}
Bounds BoundsExtension::NewWH(const Bounds& self, float width, float height) {
    return NewSize(self, {width, height, self.size().z});
}
Bounds BoundsExtension::NewWD(const Bounds& self, float width, float depth) {
    return NewSize(self, {width, self.size().y, depth});
}
Bounds BoundsExtension::NewHD(const Bounds& self, float height, float depth) {
    return NewSize(self, {self.size().x, height, depth});
}
// The box grows or shrinks evenly on both sides: a width going from 4 to 6 about centre 0 moves
// the faces from ±2 to ±3.
Bounds BoundsExtension::NewSize(const Bounds& self, const Vector3& size) {
    return Bounds(self.center, size);
}

// Both corners move, so an offset of 1 adds 2 to each size component.
Bounds BoundsExtension::GetZoomed(const Bounds& self, float offset) {
    return GetZoomed(self, Vector3(offset, offset, offset));
}
Bounds BoundsExtension::GetZoomed(const Bounds& self, const Vector3& cornerOffset) {
    return GetZoomed(self, cornerOffset, cornerOffset);
}
Bounds BoundsExtension::GetZoomed(const Bounds& self, const Vector3& minCornerOffset,
                                  const Vector3& maxCornerOffset) {
    // A negative offset shrinks the box, and one larger than half the size turns it inside out: 0
    // to 4 with -3 gives min 3, max 1 and size -2.
    const Vector3 min = self.min() - minCornerOffset;
    const Vector3 max = self.max() + maxCornerOffset;
    const Vector3 size = max - min;
    // Unequal offsets shift the centre, so it is rebuilt from the moved corners: x from 0 to 4
    // with offsets 1 and 3 becomes -1 to 7, which is size 8 about centre 3.
    return Bounds(min + size * 0.5f, size);
}

Bounds BoundsExtension::GetScaled(const Bounds& self, float scale) {
    return GetScaled(self, scale, scale, scale);
}
Bounds BoundsExtension::GetScaled(const Bounds& self, const Vector3& scale) {
    return GetScaled(self, scale.x, scale.y, scale.z);
}
Bounds BoundsExtension::GetScaled(const Bounds& self, float scaleX, float scaleY, float scaleZ) {
    const Vector3 size = self.size();
    // The factors apply to the full size: 4 scaled by 1.5 gives 6, one unit more on each side.
    return Bounds(self.center, {size.x * scaleX, size.y * scaleY, size.z * scaleZ});
}

Bounds BoundsExtension::GetMerged(const Bounds& self, const Vector3& point) {
    // Encapsulate changes the box it is called on, so it works on a copy and the caller's box
    // stays as it was.
    Bounds merged = self;
    merged.Encapsulate(point);
    return merged;
}
Bounds BoundsExtension::GetMerged(const Bounds& self, const Bounds& bounds) {
    Bounds merged = self;
    merged.Encapsulate(bounds);
    return merged;
}

bool BoundsExtension::Contains(const Bounds& source, const Bounds& target) {
    // Two corners are enough because both boxes are axis-aligned: whatever lies between two
    // contained corners is contained too.
    return source.Contains(target.min()) && source.Contains(target.max());
}

float BoundsExtension::GetPerimeter(const Bounds& self) {
    const Vector3 size = self.size();
    // Four edges run along each axis, so a box of 1 by 2 by 3 gives 24.
    return (size.x + size.y + size.z) * 4;
}

Vector3 BoundsExtension::RandomPosition(const Bounds& self) {
    const Vector3 min = self.min();
    const Vector3 max = self.max();
    // Each draw is its own statement, which makes the order plain; swapping them would give
    // another point for the same random state.
    const float x = engine::Random::Range(min.x, max.x);
    const float y = engine::Random::Range(min.y, max.y);
    const float z = engine::Random::Range(min.z, max.z);
    return {x, y, z};
}

Vector3 BoundsExtension::RandomPositionOnEdge(const Bounds& self) {
    // All three coordinates are drawn first, and the one on the chosen face's axis is then
    // overwritten.
    Vector3 p = RandomPosition(self);
    // The int arguments select the integer overload, whose upper limit is excluded, unlike the
    // float one. The result is therefore 0 to 5, and default stands for 5.
    switch (engine::Random::Range(0, 6)) {
        case 0: p.x = self.max().x; break;
        case 1: p.y = self.max().y; break;
        case 2: p.z = self.max().z; break;
        case 3: p.x = self.min().x; break;
        case 4: p.y = self.min().y; break;
        default: p.z = self.min().z; break;
    }
    return p;
}
