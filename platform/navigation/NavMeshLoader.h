#pragma once
// Navigation meshes from their source assets (NavMeshSource.h): built with NavMeshBuilder, or
// read from the build cache beside the source (NavMeshCache.h) when an earlier build of the same
// source and settings took long enough to be kept. Main thread.

#include <memory>
#include <string>

#include "platform/navigation/NavMesh.h"
#include "platform/navigation/NavMeshSettings.h"

namespace engine {

class NavMeshLoader {
public:
    NavMeshLoader() = delete;

    // Builds that take at least this long are cached (default 0.5 s; 0 caches every build).
    static float cacheAfterSeconds;

    // The mesh of the source asset, or null with an error when the asset is missing or malformed
    // or the build fails. A cache that cannot be written is logged; the mesh is still returned.
    static std::shared_ptr<NavMesh> Load(const std::string& sourceAssetPath, const NavMeshSettings& settings);
};

}  // namespace engine
