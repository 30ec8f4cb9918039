#pragma once
// Builds navigation mesh data from walkable triangles with Recast: voxelise, keep the spans an
// agent of the settings' size can stand on, split into regions, trace polygons and a height
// detail mesh, and pack them as one Detour tile. Any thread; no shared state.

#include <optional>
#include <string>

#include "platform/navigation/NavMeshSettings.h"
#include "platform/navigation/NavMeshSource.h"

namespace engine {

class NavMeshBuilder {
public:
    NavMeshBuilder() = delete;

    // The tile data that NavMesh::FromData takes, or nothing with an error logged when a step
    // of the build fails or no walkable polygon is left (e.g. everything is too steep).
    static std::optional<std::string> Build(const NavMeshSource& source, const NavMeshSettings& settings);
};

}  // namespace engine
