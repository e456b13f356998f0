// Private to this folder: Recast bake of triangles into Detour navigation mesh data.
#pragma once
#include <string>
#include <vector>

#include "engine/core/math.h"
#include "engine/nav/nav_bake_settings.h"

namespace tabby::nav_detail {

// Builds Detour tile data (owned by the caller, freed with dtFree) from world triangles.
// False, with `error` set, when nothing walkable results.
bool BakeNavData(const std::vector<Vec3>& verts, const std::vector<int>& tris, const NavBakeSettings& s,
                 unsigned char*& data, int& size, std::string& error);

}  // namespace tabby::nav_detail
