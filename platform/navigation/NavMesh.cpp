/*
 * Loads packed tile bytes into a Detour mesh and answers nearest-point and path questions through
 * one query object. Both kinds of question first snap world points to polygons with
 * FindNearestPoly. SamplePosition then checks the distance, while CalculatePath searches for a
 * chain of polygons and reduces it to corners. AreaFilter turns an area mask into the filter that
 * decides which polygons count.
 */
#include "platform/navigation/NavMesh.h"

#include <DetourCommon.h>

#include <cstring>

#include "platform/engine/Log.h"

namespace engine {

namespace {
// Sizes the query's search node pool and also both result buffers in CalculatePath, so a path
// holds at most 2048 polygons and 2048 corners.
constexpr int kQueryNodes = 2048;
}

// The query points into the mesh, so it goes first. Both calls accept null, which lets FromData
// drop a half-built object on failure.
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
    // With DT_TILE_FREE_DATA the mesh owns the copy only once init succeeds. On failure it is
    // freed here; after success the destructor frees it through the mesh, even if the query setup
    // below fails.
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
    // The search covers a box, whose corners lie beyond maxDistance. With maxDistance 1, a point
    // offset by (0.9, 0.9, 0) is inside the box but about 1.27 away, so it is a miss.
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
    // Detour reports success with a zero reference when the box holds no polygon, hence the second
    // test. `nearest` is left untouched on a miss.
    if (dtStatusFailed(query_->findNearestPoly(center, halfExtents, &filter, &ref, found)) || !ref) return 0;
    nearest = Vector3(found[0], found[1], found[2]);
    return ref;
}

bool NavMesh::CalculatePath(const Vector3& source, const Vector3& target, const float* halfExtents,
                            const dtQueryFilter& filter, std::vector<Vector3>& corners) const {
    corners.clear();
    Vector3 start, end;
    const dtPolyRef startRef = FindNearestPoly(source, halfExtents, filter, start);
    const dtPolyRef endRef = FindNearestPoly(target, halfExtents, filter, end);
    if (!startRef || !endRef) return false;
    const float from[3] = {start.x, start.y, start.z};
    const float to[3] = {end.x, end.y, end.z};
    std::vector<dtPolyRef> polys(kQueryNodes);
    int polyCount = 0;
    if (dtStatusFailed(query_->findPath(startRef, endRef, from, to, &filter, polys.data(), &polyCount, kQueryNodes)) ||
        polyCount == 0)
        return false;
    // A partial path ends at the reachable point nearest the target.
    float last[3] = {to[0], to[1], to[2]};
    // findPath also succeeds when the target is out of reach; a last polygon other than endRef
    // reveals it. The end point is then moved onto that polygon, so the corners stay within the
    // chain.
    if (polys[static_cast<std::size_t>(polyCount - 1)] != endRef)
        query_->closestPointOnPoly(polys[static_cast<std::size_t>(polyCount - 1)], to, last, nullptr);
    std::vector<float> points(static_cast<std::size_t>(kQueryNodes) * 3);
    int pointCount = 0;
    if (dtStatusFailed(query_->findStraightPath(from, last, polys.data(), polyCount, points.data(), nullptr, nullptr,
                                                &pointCount, kQueryNodes)))
        return false;
    for (int i = 0; i < pointCount; ++i) {
        const float* point = &points[static_cast<std::size_t>(i) * 3];
        corners.emplace_back(point[0], point[1], point[2]);
    }
    return true;
}

dtQueryFilter AreaFilter(int areaMask) {
    dtQueryFilter filter;
    // Detour flags are 16 bits wide. Mask 5 passes areas 0 and 2, -1 becomes 0xffff and passes all
    // sixteen, and 0 passes none.
    filter.setIncludeFlags(static_cast<unsigned short>(areaMask & 0xffff));
    filter.setExcludeFlags(0);
    return filter;
}

}  // namespace engine
