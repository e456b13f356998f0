// From glTF's right-handed space to the engine's left-handed one: X is mirrored. Positions,
// normals and translations negate x; rotations keep x and negate y and z (a mirrored rotation
// turns the other way about the mirrored axes); matrices become S * M * S with S = diag(-1,1,1);
// triangles reverse their winding; texture v runs from the bottom.
#pragma once
#include <tiny_gltf.h>

#include <string>
#include <vector>

#include "engine/model/model_data.h"

namespace tabby::gltf {

inline Vec3 MirrorPoint(float x, float y, float z) { return {-x, y, z}; }
inline Quat MirrorRotation(float x, float y, float z, float w) { return Quat(w, x, -y, -z); }
Mat4 MirrorMatrix(const Mat4& m);

// The meshes of the file, in file order. False with `error` on unusable data.
bool ConvertMeshes(const tinygltf::Model& m, ModelData& out, std::string& error, std::vector<std::string>& problems);
// The animations of the file as clips (node indices as in the file).
bool ConvertAnimations(const tinygltf::Model& m, ModelData& out, std::string& error,
                       std::vector<std::string>& problems);

}  // namespace tabby::gltf
