// Reading glTF accessors into plain arrays with every bound checked: the accessor, its buffer
// view and its buffer must hold all the elements they claim, whatever the file says.
#pragma once
#include <tiny_gltf.h>

#include <cstdint>
#include <string>
#include <vector>

namespace tabby::gltf {

// Accessors with more elements than this are refused (no model of the game comes near it).
constexpr size_t kMaxAccessorCount = size_t(1) << 22;

// Reads accessor `index` as elements of `comps` floats each; the accessor must have exactly
// that many components. Normalised integers become 0..1 (or -1..1 when signed).
bool ReadFloats(const tinygltf::Model& m, int index, int comps, std::vector<float>& out, std::string& err);
// Reads accessor `index` as unsigned integers, `comps` per element (indices, joint numbers).
bool ReadUints(const tinygltf::Model& m, int index, int comps, std::vector<uint32_t>& out, std::string& err);
// The element count of accessor `index`, or 0 when there is no such accessor.
size_t AccessorCount(const tinygltf::Model& m, int index);

}  // namespace tabby::gltf
