// Recast pipeline of one tile: voxelize, filter, regions, contours, polygons, detail, Detour data.
#include "engine/nav/internal/nav_bake.h"

#include <DetourNavMeshBuilder.h>
#include <Recast.h>

#include <cmath>
#include <memory>

namespace tabby::nav_detail {

namespace {

// Recast objects must go back through Recast's own free functions. These deleters let unique_ptr
// do that on each early return of the bake.
struct HeightfieldFree {
    void operator()(rcHeightfield* p) const { rcFreeHeightField(p); }
};
struct CompactFree {
    void operator()(rcCompactHeightfield* p) const { rcFreeCompactHeightfield(p); }
};
struct ContourFree {
    void operator()(rcContourSet* p) const { rcFreeContourSet(p); }
};
struct PolyFree {
    void operator()(rcPolyMesh* p) const { rcFreePolyMesh(p); }
};
struct DetailFree {
    void operator()(rcPolyMeshDetail* p) const { rcFreePolyMeshDetail(p); }
};

// Detour's query filter accepts a polygon only when its flags share a bit with the filter's
// include flags, so a polygon with flags 0 is left out of paths.
constexpr unsigned short kWalkFlag = 1;

}  // namespace

bool BakeNavData(const std::vector<Vec3>& verts, const std::vector<int>& tris, const NavBakeSettings& s,
                 unsigned char*& data, int& size, std::string& error) {
    // Cleared first, so a failure in an early stage leaves the caller nothing to free.
    data = nullptr;
    size = 0;
    if (verts.empty() || tris.size() < 3) {
        error = "no static geometry to bake";
        return false;
    }
    // Written as negated comparisons so that NaN is refused too. A radius of 0 is allowed.
    if (!(s.cellSize > 0) || !(s.cellHeight > 0) || !(s.agentRadius >= 0) || !(s.agentHeight > 0)) {
        error = "bake settings need a positive cell size, cell height and agent height";
        return false;
    }
    // Recast reads the vertices as packed floats, so Vec3 must stay three floats without padding.
    const float* v = &verts[0].x;
    const int nv = int(verts.size());
    const int nt = int(tris.size() / 3);

    rcConfig cfg{};
    cfg.cs = s.cellSize;
    cfg.ch = s.cellHeight;
    cfg.walkableSlopeAngle = s.maxSlope;
    // Height and radius round up and climb rounds down, so voxel rounding does not let the agent
    // fit or step where its real size would not. A radius of 0.5 with cells of 0.2 becomes 3
    // cells, or 0.6 units.
    cfg.walkableHeight = int(std::ceil(s.agentHeight / cfg.ch));
    cfg.walkableClimb = int(std::floor(s.stepHeight / cfg.ch));
    cfg.walkableRadius = int(std::ceil(s.agentRadius / cfg.cs));
    // Recast wants this length in cells: 12 units at a cell size of 0.25 are 48.
    cfg.maxEdgeLen = int(12 / cfg.cs);
    cfg.maxSimplificationError = 1.3f;
    // Region areas are counted in cells, so their world size changes with cellSize: isolated
    // regions below 8 cells are dropped, and those below 400 are merged into a neighbour where
    // possible.
    cfg.minRegionArea = 8;
    cfg.mergeRegionArea = 20 * 20;
    cfg.maxVertsPerPoly = 6;
    cfg.detailSampleDist = 6 * cfg.cs;
    cfg.detailSampleMaxError = cfg.ch;
    rcCalcBounds(v, nv, cfg.bmin, cfg.bmax);
    rcCalcGridSize(cfg.bmin, cfg.bmax, cfg.cs, &cfg.width, &cfg.height);
    // The product is taken in double because two large ints could overflow. At a cell size of 0.2
    // the limit is reached by a square of 1600 units a side (8000 * 8000 cells).
    if (cfg.width <= 0 || cfg.height <= 0 || double(cfg.width) * cfg.height > 64.0e6) {
        error = "the geometry's extent does not fit a navigation grid of this cell size";
        return false;
    }

    rcContext ctx(false);
    std::unique_ptr<rcHeightfield, HeightfieldFree> hf(rcAllocHeightfield());
    if (!hf || !rcCreateHeightfield(&ctx, *hf, cfg.width, cfg.height, cfg.bmin, cfg.bmax, cfg.cs, cfg.ch)) {
        error = "out of memory for the height field";
        return false;
    }
    // Triangles start as unwalkable and only those within the slope limit are marked. The steep
    // ones are still rasterized, so they act as obstacles.
    std::vector<unsigned char> areas(size_t(nt), 0);
    rcMarkWalkableTriangles(&ctx, cfg.walkableSlopeAngle, v, nv, tris.data(), nt, areas.data());
    if (!rcRasterizeTriangles(&ctx, v, nv, tris.data(), areas.data(), nt, *hf, cfg.walkableClimb)) {
        error = "could not rasterize the geometry";
        return false;
    }
    // This filter makes low steps walkable again and would undo the ledge filter's work if it ran
    // after it. All three must run before the compact field is built from these spans.
    rcFilterLowHangingWalkableObstacles(&ctx, cfg.walkableClimb, *hf);
    rcFilterLedgeSpans(&ctx, cfg.walkableHeight, cfg.walkableClimb, *hf);
    rcFilterWalkableLowHeightSpans(&ctx, cfg.walkableHeight, *hf);

    std::unique_ptr<rcCompactHeightfield, CompactFree> chf(rcAllocCompactHeightfield());
    // The chain stops at the first failure and its order matters: eroding by the agent's radius
    // lets paths treat the agent as a point, and the regions are grown from the distance field of
    // the eroded area.
    if (!chf || !rcBuildCompactHeightfield(&ctx, cfg.walkableHeight, cfg.walkableClimb, *hf, *chf) ||
        !rcErodeWalkableArea(&ctx, cfg.walkableRadius, *chf) || !rcBuildDistanceField(&ctx, *chf) ||
        !rcBuildRegions(&ctx, *chf, 0, cfg.minRegionArea, cfg.mergeRegionArea)) {
        error = "could not build walkable regions";
        return false;
    }
    std::unique_ptr<rcContourSet, ContourFree> cset(rcAllocContourSet());
    if (!cset || !rcBuildContours(&ctx, *chf, cfg.maxSimplificationError, cfg.maxEdgeLen, *cset)) {
        error = "could not build region contours";
        return false;
    }
    std::unique_ptr<rcPolyMesh, PolyFree> pmesh(rcAllocPolyMesh());
    if (!pmesh || !rcBuildPolyMesh(&ctx, *cset, cfg.maxVertsPerPoly, *pmesh)) {
        error = "could not build polygons";
        return false;
    }
    std::unique_ptr<rcPolyMeshDetail, DetailFree> dmesh(rcAllocPolyMeshDetail());
    if (!dmesh || !rcBuildPolyMeshDetail(&ctx, *pmesh, *chf, cfg.detailSampleDist, cfg.detailSampleMaxError, *dmesh)) {
        error = "could not build the detail mesh";
        return false;
    }
    // Recast can succeed with no polygons at all, so this case gets its own error before Detour is
    // asked to build.
    if (pmesh->npolys == 0) {
        error = "no walkable surface in the geometry";
        return false;
    }
    // Recast leaves the polygon flags at 0, and without this step queries would find no polygon to
    // walk on.
    for (int i = 0; i < pmesh->npolys; ++i) pmesh->flags[i] = pmesh->areas[i] == RC_WALKABLE_AREA ? kWalkFlag : 0;

    dtNavMeshCreateParams p{};
    p.verts = pmesh->verts;
    p.vertCount = pmesh->nverts;
    p.polys = pmesh->polys;
    p.polyAreas = pmesh->areas;
    p.polyFlags = pmesh->flags;
    p.polyCount = pmesh->npolys;
    p.nvp = pmesh->nvp;
    p.detailMeshes = dmesh->meshes;
    p.detailVerts = dmesh->verts;
    p.detailVertsCount = dmesh->nverts;
    p.detailTris = dmesh->tris;
    p.detailTriCount = dmesh->ntris;
    // Detour takes the agent's sizes in world units, not the voxel counts held in cfg.
    p.walkableHeight = s.agentHeight;
    p.walkableRadius = s.agentRadius;
    p.walkableClimb = s.stepHeight;
    rcVcopy(p.bmin, pmesh->bmin);
    rcVcopy(p.bmax, pmesh->bmax);
    p.cs = cfg.cs;
    p.ch = cfg.ch;
    p.buildBvTree = true;
    if (!dtCreateNavMeshData(&p, &data, &size)) {
        error = "could not make navigation mesh data (too many vertices for one tile?)";
        return false;
    }
    return true;
}

}  // namespace tabby::nav_detail
