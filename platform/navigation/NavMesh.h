#pragma once
// A built navigation mesh (one Detour tile) with its query object: nearest-point sampling by
// area mask. Main thread only; held by shared pointer by the navigation world and its users.

#include <DetourNavMesh.h>
#include <DetourNavMeshQuery.h>

#include <memory>
#include <string>
#include <vector>

#include "platform/engine/math/Vector3.h"

namespace engine {

// Areas by bit: area 0 is 1, every area is -1.
inline constexpr int kAllAreas = -1;

struct NavMeshHit {
    // The nearest mesh point; every coordinate infinite when nothing was found.
    Vector3 position = Vector3::positiveInfinity;
    float distance = 0.0f;
    bool hit = false;
};

class NavMesh {
public:
    NavMesh(const NavMesh&) = delete;
    NavMesh& operator=(const NavMesh&) = delete;
    ~NavMesh();

    // The mesh of tile data from NavMeshBuilder (or its cache), or null with an error logged
    // when Detour refuses the data.
    static std::shared_ptr<NavMesh> FromData(const std::string& data);

    // The nearest point within `maxDistance` of `point` on a polygon whose area is in the mask.
    NavMeshHit SamplePosition(const Vector3& point, float maxDistance, int areaMask) const;
    // The polygon nearest to `point` within the box of `halfExtents` around it, with the point
    // on it; 0 when none lies there.
    dtPolyRef FindNearestPoly(const Vector3& point, const float* halfExtents, const dtQueryFilter& filter,
                              Vector3& nearest) const;
    // The corners of the shortest path between the mesh points nearest `source` and `target`
    // (searched within `halfExtents`), start and end included; towards the reachable point
    // nearest `target` when the path is partial. False, with no corners, when either end lies
    // off the mesh.
    bool CalculatePath(const Vector3& source, const Vector3& target, const float* halfExtents,
                       const dtQueryFilter& filter, std::vector<Vector3>& corners) const;

    dtNavMesh& detourMesh() const { return *mesh_; }

private:
    NavMesh() = default;

    dtNavMesh* mesh_ = nullptr;
    dtNavMeshQuery* query_ = nullptr;
};

// The filter that passes the polygons of the areas in the mask.
dtQueryFilter AreaFilter(int areaMask);

}  // namespace engine
