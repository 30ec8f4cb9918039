#pragma once
// The walkable geometry a navigation mesh is built from: triangles over shared vertices, each
// with an area (0 to 15; an area mask selects areas by bit: area 0 is the mask 1). The asset:
//
//     {"$type": "NavMeshSource", "vertices": [[x, y, z], ...], "triangles": [[a, b, c], ...],
//      "areas": [0, ...]}
//
// "areas" may be left out (all area 0). Triangles wind either way; only upward-facing ones
// within the walkable slope become walkable.

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

namespace engine {

struct NavMeshSource {
    std::vector<float> vertices;         // x, y, z per vertex
    std::vector<int> triangles;          // three vertex indices per triangle
    std::vector<std::uint8_t> areas;     // one per triangle

    int vertexCount() const { return static_cast<int>(vertices.size() / 3); }
    int triangleCount() const { return static_cast<int>(triangles.size() / 3); }

    // The source held in an asset's fields, or nothing with an error naming `assetPath` when a
    // member is missing or malformed, an index is out of range or an area is outside 0 to 15.
    static std::optional<NavMeshSource> FromJson(const nlohmann::json& asset, const std::string& assetPath);
};

}  // namespace engine
