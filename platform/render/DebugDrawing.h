#pragma once
// The shapes that a component draws over the editor's scene view to show its workings, kept as
// a record instead of drawn (the headless engine has no view): wire spheres and lines in world
// space, each with its colour, in the order drawn. The owner clears it before each drawing; a
// cleared record keeps its storage, so redrawing every frame allocates nothing once warm.
// Plain object; main thread.

#include <vector>

#include "platform/engine/math/Color.h"
#include "platform/engine/math/Vector3.h"

namespace engine {

struct DebugSphere {
    Vector3 center;
    float radius = 0.0f;
    Color color;
};

struct DebugLine {
    Vector3 from;
    Vector3 to;
    Color color;
};

class DebugDrawing {
public:
    void DrawWireSphere(const Vector3& center, float radius, const Color& color) {
        spheres_.push_back({center, radius, color});
    }
    void DrawLine(const Vector3& from, const Vector3& to, const Color& color) { lines_.push_back({from, to, color}); }
    void Clear() {
        spheres_.clear();
        lines_.clear();
    }

    const std::vector<DebugSphere>& spheres() const { return spheres_; }
    const std::vector<DebugLine>& lines() const { return lines_; }

private:
    std::vector<DebugSphere> spheres_;
    std::vector<DebugLine> lines_;
};

}  // namespace engine
