#pragma once
// Triangle meshes as data (headless: nothing is drawn): vertex positions and triangle indices,
// and the filter that puts a mesh on a scene object (its renderer: render/MeshRenderer.h).
// Meshes are shared by pointer between filters; combining bakes each contribution's matrix
// into its vertices.
// Main thread; a mesh lives as long as its last holder.

#include <memory>
#include <string>
#include <vector>

#include "platform/engine/Component.h"
#include "platform/engine/math/Bounds.h"
#include "platform/engine/math/Matrix4x4.h"
#include "platform/engine/math/Vector3.h"

namespace engine {

class Mesh {
public:
    // One mesh placed by a matrix, for CombineMeshes.
    struct CombineInstance {
        std::shared_ptr<const Mesh> mesh;
        Matrix4x4 transform;
    };

    std::string name;
    std::vector<Vector3> vertices;
    // Three vertex indices per triangle.
    std::vector<int> triangles;

    int triangleCount() const { return static_cast<int>(triangles.size() / 3); }
    // The smallest axis-aligned box around the vertices, in the mesh's own space; an empty box
    // at the origin for a mesh without vertices.
    Bounds bounds() const;
    // Replaces this mesh's data with the contributions, one after another, each vertex moved
    // by its contribution's matrix.
    void CombineMeshes(const std::vector<CombineInstance>& combine);
};

class MeshFilter : public Component {
public:
    std::shared_ptr<const Mesh> sharedMesh;
};

}  // namespace engine
