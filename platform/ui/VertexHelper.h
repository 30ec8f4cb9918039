#pragma once
// The vertex list a graphic fills when its mesh is built (Graphic::OnPopulateMesh): vertices
// are added one at a time or four at a time as a quad, and can be read back and changed by
// index. Main thread; lives for one mesh build.

#include <array>
#include <vector>

#include "platform/ui/UIVertex.h"

namespace engine {

class VertexHelper {
public:
    void Clear() { verts_.clear(); }
    int currentVertCount() const { return static_cast<int>(verts_.size()); }
    void AddVert(const UIVertex& vertex) { verts_.push_back(vertex); }
    // Upper-left, upper-right, lower-right, lower-left.
    void AddUIVertexQuad(const std::array<UIVertex, 4>& quad) { verts_.insert(verts_.end(), quad.begin(), quad.end()); }
    // `index` must be below currentVertCount().
    void PopulateUIVertex(UIVertex& vertex, int index) const { vertex = verts_.at(static_cast<std::size_t>(index)); }
    void SetUIVertex(const UIVertex& vertex, int index) { verts_.at(static_cast<std::size_t>(index)) = vertex; }
    const std::vector<UIVertex>& verts() const { return verts_; }

private:
    std::vector<UIVertex> verts_;
};

}  // namespace engine
