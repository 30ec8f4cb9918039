/*
 * Joins placed meshes into one list of vertices and indices, and measures the box around a mesh.
 */
#include "platform/engine/Mesh.h"

namespace engine {

void Mesh::CombineMeshes(const std::vector<CombineInstance>& combine) {
    vertices.clear();
    triangles.clear();
    for (const auto& part : combine) {
        if (!part.mesh) continue;
        const int first = static_cast<int>(vertices.size());
        for (const auto& vertex : part.mesh->vertices) vertices.push_back(part.transform.MultiplyPoint3x4(vertex));
        // Indices shift by the vertices already present: after a part with 4 vertices, the next
        // part's index 2 becomes 6.
        for (const int index : part.mesh->triangles) triangles.push_back(first + index);
    }
}

Bounds Mesh::bounds() const {
    if (vertices.empty()) return {};
    // Starting at a vertex keeps the origin out of the box unless the mesh reaches it.
    Bounds box(vertices.front(), Vector3());
    for (const auto& vertex : vertices) box.Encapsulate(vertex);
    return box;
}

}  // namespace engine
