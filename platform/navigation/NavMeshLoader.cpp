/*
 * Gets a mesh from a source asset by the cheapest route that works. The cache is tried first under
 * a key of the asset's fields and the settings; otherwise the source is parsed, built and, if the
 * build was slow, stored for next time.
 */
#include "platform/navigation/NavMeshLoader.h"

#include <chrono>

#include "platform/engine/Log.h"
#include "platform/framework/scenefile/AssetFiles.h"
#include "platform/navigation/NavMeshBuilder.h"
#include "platform/navigation/NavMeshCache.h"
#include "platform/navigation/NavMeshSource.h"

namespace engine {

float NavMeshLoader::cacheAfterSeconds = 0.5f;

std::shared_ptr<NavMesh> NavMeshLoader::Load(const std::string& sourceAssetPath, const NavMeshSettings& settings) {
    const auto asset = framework::AssetFiles::Load(sourceAssetPath, "NavMeshSource");
    if (!asset) {
        Log::Error("navigation source " + sourceAssetPath + " is missing or not a NavMeshSource");
        return nullptr;
    }
    const std::string key = NavMeshCache::Key(asset->fields.dump(), settings);
    const std::string cacheFile = NavMeshCache::PathFor(framework::AssetFiles::FilePath(sourceAssetPath));
    // Cached data that Detour refuses does not end the load; it falls through to a fresh build.
    if (const auto cached = NavMeshCache::Load(cacheFile, key))
        if (auto mesh = NavMesh::FromData(*cached)) return mesh;

    const auto source = NavMeshSource::FromJson(asset->fields, sourceAssetPath);
    if (!source) return nullptr;
    const auto started = std::chrono::steady_clock::now();
    const auto data = NavMeshBuilder::Build(*source, settings);
    if (!data) return nullptr;
    const std::chrono::duration<float> took = std::chrono::steady_clock::now() - started;
    // Only the Build call is timed, not parsing. At the default 0.5, a build of 0.6 s is stored
    // and one of 0.3 s is repeated on each load.
    if (took.count() >= cacheAfterSeconds) NavMeshCache::Store(cacheFile, key, *data);
    return NavMesh::FromData(*data);
}

}  // namespace engine
