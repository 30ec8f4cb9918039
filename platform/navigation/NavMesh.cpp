#include "platform/navigation/NavMesh.h"

#include <DetourCommon.h>

#include <cstring>

#include "platform/engine/Log.h"

namespace engine {

namespace {
constexpr int kQueryNodes = 2048;
}

NavMesh::~NavMesh() {
    dtFreeNavMeshQuery(query_);
    dtFreeNavMesh(mesh_);
}

std::shared_ptr<NavMesh> NavMesh::FromData(const std::string& data) {
    std::shared_ptr<NavMesh> mesh(new NavMesh());
    mesh->mesh_ = dtAllocNavMesh();
    mesh->query_ = dtAllocNavMeshQuery();
    // Detour keeps the tile data and frees it with the mesh.
    auto* copy = static_cast<unsigned char*>(dtAlloc(static_cast<int>(data.size()), DT_ALLOC_PERM));
    if (!mesh->mesh_ || !mesh->query_ || !copy) {
        dtFree(copy);
        Log::Error("navigation mesh: out of memory");
        return nullptr;
    }
    std::memcpy(copy, data.data(), data.size());
    if (dtStatusFailed(mesh->mesh_->init(copy, static_cast<int>(data.size()), DT_TILE_FREE_DATA))) {
        dtFree(copy);
        Log::Error("navigation mesh: the tile data is not a navigation mesh of this version");
        return nullptr;
    }
    if (dtStatusFailed(mesh->query_->init(mesh->mesh_, kQueryNodes))) {
        Log::Error("navigation mesh: the query could not be set up");
        return nullptr;
    }
    return mesh;
}

NavMeshHit NavMesh::SamplePosition(const Vector3& point, float maxDistance, int areaMask) const {
    NavMeshHit result;
    const float halfExtents[3] = {maxDistance, maxDistance, maxDistance};
    const dtQueryFilter filter = AreaFilter(areaMask);
    Vector3 nearest;
    if (!FindNearestPoly(point, halfExtents, filter, nearest)) return result;
    const float distance = Vector3::Distance(point, nearest);
    if (distance > maxDistance) return result;
    result.position = nearest;
    result.distance = distance;
    result.hit = true;
    return result;
}

dtPolyRef NavMesh::FindNearestPoly(const Vector3& point, const float* halfExtents, const dtQueryFilter& filter,
                                   Vector3& nearest) const {
    const float center[3] = {point.x, point.y, point.z};
    float found[3];
    dtPolyRef ref = 0;
    if (dtStatusFailed(query_->findNearestPoly(center, halfExtents, &filter, &ref, found)) || !ref) return 0;
    nearest = Vector3(found[0], found[1], found[2]);
    return ref;
}

dtQueryFilter AreaFilter(int areaMask) {
    dtQueryFilter filter;
    filter.setIncludeFlags(static_cast<unsigned short>(areaMask & 0xffff));
    filter.setExcludeFlags(0);
    return filter;
}

}  // namespace engine
