/*
 * Lookups by name, a tree walk and a memory count over a loaded model; the searches are linear and
 * return the first match.
 */
#include "engine/model/model_data.h"

namespace tabby {

int ModelData::FindNode(const std::string& name) const {
    for (size_t i = 0; i < nodes.size(); ++i)
        if (nodes[i].name == name) return int(i);
    return -1;
}

// The pointer leads into the clips vector, so it lasts only while that vector is left unchanged.
const ModelClip* ModelData::FindClip(const std::string& name) const {
    for (auto& c : clips)
        if (c.name == name) return &c;
    return nullptr;
}

int ModelData::FindMaterial(const std::string& name) const {
    for (size_t i = 0; i < materials.size(); ++i)
        if (materials[i].name == name) return int(i);
    return -1;
}

// Uses its own stack instead of recursion, so deep trees are no problem. It keeps no record of
// visited nodes and needs a tree without loops. A bad index gives an empty list.
std::vector<int> ModelData::Subtree(int node) const {
    std::vector<int> out;
    if (node < 0 || node >= int(nodes.size())) return out;
    std::vector<int> stack{node};
    while (!stack.empty()) {
        int n = stack.back();
        stack.pop_back();
        out.push_back(n);
        const auto& kids = nodes[size_t(n)].children;
        // Pushed in reverse so the first child is popped first: children 1, 2 go on as 2, 1.
        for (auto it = kids.rbegin(); it != kids.rend(); ++it) stack.push_back(*it);
    }
    return out;
}

size_t ModelData::byteSize() const {
    size_t n = 0;
    for (auto& m : meshes)
        for (auto& p : m.primitives)
            n += p.vertices.size() * sizeof(float) + p.joints.size() * sizeof(uint16_t) +
                 p.weights.size() * sizeof(float) + p.indices.size() * sizeof(uint32_t);
    for (auto& i : images) n += i.rgba.size();
    for (auto& c : clips)
        for (auto& ch : c.channels) n += (ch.times.size() + ch.values.size()) * sizeof(float);
    return n;
}

}  // namespace tabby
