/*
 * Turns a triangle soup with per-triangle areas into the bytes of one Detour tile. ConfigOf
 * converts world units to voxels, then Build passes the result of each Recast step to the next:
 * heightfield, compact heightfield, regions, contours, polygons, detail heights. Each step needs
 * the one before it, and the first failure logs its name and ends the build. Areas are shifted up
 * by one on the way in and become flag bits on the way out.
 */
#include "platform/navigation/NavMeshBuilder.h"

#include <DetourNavMeshBuilder.h>
#include <Recast.h>

#include <cmath>
#include <memory>
#include <vector>

#include "platform/engine/Log.h"

namespace engine {

namespace {

// The free function is part of the type, so each Recast object is released by its matching
// function on every early return of Build.
template <class T, void (*Free)(T*)>
struct RecastFree {
    void operator()(T* object) const { Free(object); }
};
template <class T, void (*Free)(T*)>
using RecastPtr = std::unique_ptr<T, RecastFree<T, Free>>;

std::optional<std::string> Fail(const char* step) {
    Log::Error(std::string("navigation mesh build failed: ") + step);
    return std::nullopt;
}

rcConfig ConfigOf(const NavMeshSource& source, const NavMeshSettings& settings) {
    rcConfig config{};
    config.cs = settings.cellSize;
    config.ch = settings.cellHeight;
    config.walkableSlopeAngle = settings.maxSlope;
    // Rounding leans towards caution: height and radius go up, climb goes down. A radius of 0.25
    // with cells of 0.1 gives 2.5 and becomes 3 cells; a climb of 0.05 with a cell height of 0.02
    // also gives 2.5 but becomes 2.
    config.walkableHeight = static_cast<int>(std::ceil(settings.agentHeight / config.ch));
    config.walkableClimb = static_cast<int>(std::floor(settings.maxClimb / config.ch));
    config.walkableRadius = static_cast<int>(std::ceil(settings.agentRadius / config.cs));
    // Given in cells: 12 world units are 48 cells at a cell size of 0.25.
    config.maxEdgeLen = static_cast<int>(12.0f / config.cs);
    config.maxSimplificationError = 1.3f;
    // Areas count cells, so their world size follows cellSize: 64 cells of 0.1 by 0.1 cover 0.64
    // square units. Isolated regions below that are dropped, and those below 400 cells are merged
    // into a neighbour where possible.
    config.minRegionArea = 8 * 8;
    config.mergeRegionArea = 20 * 20;
    config.maxVertsPerPoly = 6;
    config.detailSampleDist = config.cs * 6.0f;
    config.detailSampleMaxError = config.ch;
    rcCalcBounds(source.vertices.data(), source.vertexCount(), config.bmin, config.bmax);
    // Flat ground at the lowest height lands on the first voxel's top, not one voxel above.
    config.bmin[1] -= config.ch;
    rcCalcGridSize(config.bmin, config.bmax, config.cs, &config.width, &config.height);
    return config;
}

}  // namespace

std::optional<std::string> NavMeshBuilder::Build(const NavMeshSource& source, const NavMeshSettings& settings) {
    if (source.triangleCount() == 0) return Fail("no triangles");
    const rcConfig config = ConfigOf(source, settings);
    // False turns off Recast's own logging and timers, which leaves the step name from Fail as the
    // report of a failure.
    rcContext context(false);

    RecastPtr<rcHeightfield, rcFreeHeightField> solid(rcAllocHeightfield());
    if (!solid || !rcCreateHeightfield(&context, *solid, config.width, config.height, config.bmin, config.bmax,
                                       config.cs, config.ch))
        return Fail("heightfield");
    // Recast's area 0 is "not walkable": source area a becomes a + 1 where the slope allows.
    std::vector<unsigned char> areas(source.areas.size(), 0);
    // Writes only the triangles within the slope limit, so the steep ones keep the zero they were
    // filled with.
    rcMarkWalkableTriangles(&context, config.walkableSlopeAngle, source.vertices.data(), source.vertexCount(),
                            source.triangles.data(), source.triangleCount(), areas.data());
    for (std::size_t i = 0; i < areas.size(); ++i)
        if (areas[i] != RC_NULL_AREA) areas[i] = static_cast<unsigned char>(source.areas[i] + 1);
    if (!rcRasterizeTriangles(&context, source.vertices.data(), source.vertexCount(), source.triangles.data(),
                              areas.data(), source.triangleCount(), *solid, config.walkableClimb))
        return Fail("rasterisation");
    // Runs before the ledge filter because it can make spans walkable again, such as kerbs within
    // the climb height, and would otherwise undo that filter's work.
    rcFilterLowHangingWalkableObstacles(&context, config.walkableClimb, *solid);
    rcFilterLedgeSpans(&context, config.walkableHeight, config.walkableClimb, *solid);
    rcFilterWalkableLowHeightSpans(&context, config.walkableHeight, *solid);

    RecastPtr<rcCompactHeightfield, rcFreeCompactHeightfield> compact(rcAllocCompactHeightfield());
    if (!compact || !rcBuildCompactHeightfield(&context, config.walkableHeight, config.walkableClimb, *solid, *compact))
        return Fail("compact heightfield");
    // The compact field has its own copy of the open spans, so the voxels can be released before
    // the later steps allocate.
    solid.reset();
    // Pulls the walkable area in by the agent's radius, so the agent's centre may go right up to
    // the mesh edge without its body crossing a wall.
    if (!rcErodeWalkableArea(&context, config.walkableRadius, *compact)) return Fail("erosion");
    // rcBuildRegions grows its regions from this field, so it has to exist first.
    if (!rcBuildDistanceField(&context, *compact)) return Fail("distance field");
    if (!rcBuildRegions(&context, *compact, 0, config.minRegionArea, config.mergeRegionArea)) return Fail("regions");

    RecastPtr<rcContourSet, rcFreeContourSet> contours(rcAllocContourSet());
    if (!contours || !rcBuildContours(&context, *compact, config.maxSimplificationError, config.maxEdgeLen, *contours))
        return Fail("contours");
    RecastPtr<rcPolyMesh, rcFreePolyMesh> polys(rcAllocPolyMesh());
    if (!polys || !rcBuildPolyMesh(&context, *contours, config.maxVertsPerPoly, *polys)) return Fail("polygons");
    RecastPtr<rcPolyMeshDetail, rcFreePolyMeshDetail> detail(rcAllocPolyMeshDetail());
    if (!detail || !rcBuildPolyMeshDetail(&context, *polys, *compact, config.detailSampleDist,
                                          config.detailSampleMaxError, *detail))
        return Fail("detail mesh");
    if (polys->npolys == 0) return Fail("no walkable polygon");

    // A polygon's flags are the bit of its area, which is what area masks select.
    std::vector<unsigned short> flags(static_cast<std::size_t>(polys->npolys));
    // Takes the shift by one off again: source area 3 was stored as 4 and gets flag 1 << 3 = 8,
    // the bit AreaFilter tests. Area 15 uses the top bit of the 16.
    for (int i = 0; i < polys->npolys; ++i)
        flags[static_cast<std::size_t>(i)] = static_cast<unsigned short>(1u << (polys->areas[i] - 1));

    dtNavMeshCreateParams params{};
    params.verts = polys->verts;
    params.vertCount = polys->nverts;
    params.polys = polys->polys;
    // These ids stay one above the source's areas; only the flags line up with area masks.
    params.polyAreas = polys->areas;
    params.polyFlags = flags.data();
    params.polyCount = polys->npolys;
    params.nvp = polys->nvp;
    params.detailMeshes = detail->meshes;
    params.detailVerts = detail->verts;
    params.detailVertsCount = detail->nverts;
    params.detailTris = detail->tris;
    params.detailTriCount = detail->ntris;
    // World units here, unlike the voxel counts of the same names in the config.
    params.walkableHeight = settings.agentHeight;
    params.walkableRadius = settings.agentRadius;
    params.walkableClimb = settings.maxClimb;
    rcVcopy(params.bmin, polys->bmin);
    rcVcopy(params.bmax, polys->bmax);
    params.cs = config.cs;
    params.ch = config.ch;
    params.buildBvTree = true;
    unsigned char* data = nullptr;
    int size = 0;
    if (!dtCreateNavMeshData(&params, &data, &size)) return Fail("tile data");
    std::string bytes(reinterpret_cast<const char*>(data), static_cast<std::size_t>(size));
    // The block came from Detour's allocator and must go back to it; the string holds its own
    // copy.
    dtFree(data);
    return bytes;
}

}  // namespace engine
