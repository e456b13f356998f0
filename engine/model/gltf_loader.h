// Loading glTF 2.0 model files: binary `.glb`, or `.gltf` text whose buffers and images are
// embedded. Files never reach outside themselves: a reference to another file is refused.
//
// A file that cannot be used at all (damaged, truncated, inconsistent) fails with one error.
// Smaller problems leave a usable model and are listed: an image that does not decode (its
// materials draw in their base colour), a primitive kind other than triangles (left out), a
// skinned mesh without a skin (drawn in its rest pose).
#pragma once
#include <string>
#include <vector>

#include "engine/model/model_data.h"

namespace tabby {

// The most joints one skin may have (the drawing code keeps one matrix per joint on the GPU).
constexpr int kMaxSkinJoints = 128;

// Loads `bytes` (the whole file) into `out`. `file` names it in messages. False with `error`
// set when the file is unusable; `problems` gets the smaller problems either way.
bool LoadGltf(const std::string& bytes, const std::string& file, ModelData& out, std::string& error,
              std::vector<std::string>& problems);

}  // namespace tabby
