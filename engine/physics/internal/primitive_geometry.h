// Triangles of the engine's primitive meshes, as physics and navigation use them: centred on
// the origin, sized as MeshFilter describes (box: edges; sphere: diameter in x; capsule and
// cylinder: diameter in x, height in y; plane: x by z, facing up; quad: x by y, facing -z).
#pragma once
#include <vector>

#include "engine/core/math.h"

namespace tabby {

// Appends the mesh's triangles (counter-clockwise seen from outside). False for None or an
// unknown kind (nothing appended).
bool AppendPrimitiveTriangles(int primitiveKind, const Vec3& size, std::vector<Vec3>& verts, std::vector<int>& indices);

}  // namespace tabby
