// Meshes and animation clips of a glTF file, converted to the engine's space.
#include <cmath>

#include "engine/model/internal/gltf_accessors.h"
#include "engine/model/internal/gltf_convert.h"

namespace tabby::gltf {

namespace {

bool Finite(const std::vector<float>& v) {
    for (float f : v)
        if (!std::isfinite(f)) return false;
    return true;
}

// Smooth normals from the triangles, for meshes that come without them.
void ComputeNormals(ModelPrimitive& p) {
    const int stride = ModelPrimitive::kFloatsPerVertex;
    std::vector<Vec3> acc(size_t(p.vertexCount()), Vec3(0));
    auto pos = [&](uint32_t i) {
        const float* v = &p.vertices[size_t(i) * stride];
        return Vec3(v[0], v[1], v[2]);
    };
    for (size_t t = 0; t + 2 < p.indices.size(); t += 3) {
        uint32_t a = p.indices[t], b = p.indices[t + 1], c = p.indices[t + 2];
        // The stored order keeps cross(b - a, c - a) pointing out of the front face.
        Vec3 n = glm::cross(pos(b) - pos(a), pos(c) - pos(a));
        acc[a] += n;
        acc[b] += n;
        acc[c] += n;
    }
    for (size_t i = 0; i < acc.size(); ++i) {
        float len = glm::length(acc[i]);
        Vec3 n = len > 1e-12f ? acc[i] / len : Vec3(0, 1, 0);
        float* v = &p.vertices[i * stride];
        v[3] = n.x;
        v[4] = n.y;
        v[5] = n.z;
    }
}

bool ConvertPrimitive(const tinygltf::Model& m, const tinygltf::Primitive& src, const std::string& where,
                      ModelPrimitive& p, std::string& error) {
    auto attr = [&](const char* name) {
        auto it = src.attributes.find(name);
        return it == src.attributes.end() ? -1 : it->second;
    };
    std::vector<float> pos, nrm, uv, wts;
    std::vector<uint32_t> jnt, idx;
    std::string err;
    if (attr("POSITION") < 0) return error = where + " has no POSITION attribute", false;
    if (!ReadFloats(m, attr("POSITION"), 3, pos, err)) return error = where + ": POSITION: " + err, false;
    if (!Finite(pos)) return error = where + ": POSITION holds a value that is not a finite number", false;
    const size_t n = pos.size() / 3;
    if (n == 0) return error = where + " has no vertices", false;
    auto sameCount = [&](const std::vector<float>& v, int comps, const char* name) {
        if (v.size() != n * size_t(comps)) {
            error = where + ": " + name + " has another count than POSITION";
            return false;
        }
        return true;
    };
    bool hasNormals = attr("NORMAL") >= 0;
    if (hasNormals) {
        if (!ReadFloats(m, attr("NORMAL"), 3, nrm, err)) return error = where + ": NORMAL: " + err, false;
        if (!sameCount(nrm, 3, "NORMAL")) return false;
    }
    if (attr("TEXCOORD_0") >= 0) {
        if (!ReadFloats(m, attr("TEXCOORD_0"), 2, uv, err)) return error = where + ": TEXCOORD_0: " + err, false;
        if (!sameCount(uv, 2, "TEXCOORD_0")) return false;
    }
    const bool skinned = attr("JOINTS_0") >= 0 || attr("WEIGHTS_0") >= 0;
    if (skinned) {
        if (attr("JOINTS_0") < 0 || attr("WEIGHTS_0") < 0)
            return error = where + " has only one of JOINTS_0 and WEIGHTS_0", false;
        if (!ReadUints(m, attr("JOINTS_0"), 4, jnt, err)) return error = where + ": JOINTS_0: " + err, false;
        if (!ReadFloats(m, attr("WEIGHTS_0"), 4, wts, err)) return error = where + ": WEIGHTS_0: " + err, false;
        if (jnt.size() != n * 4 || !sameCount(wts, 4, "WEIGHTS_0"))
            return error = where + ": JOINTS_0 or WEIGHTS_0 has another count than POSITION", false;
    }
    if (src.indices >= 0) {
        if (!ReadUints(m, src.indices, 1, idx, err)) return error = where + ": indices: " + err, false;
    } else {
        idx.resize(n);
        for (size_t i = 0; i < n; ++i) idx[i] = uint32_t(i);
    }
    if (idx.size() % 3 != 0) return error = where + ": the index count is not a multiple of 3", false;
    for (uint32_t i : idx)
        if (i >= n) return error = where + ": an index points past the last vertex", false;

    const int stride = ModelPrimitive::kFloatsPerVertex;
    p.vertices.assign(n * stride, 0.0f);
    p.boundsMin = Vec3(INFINITY);
    p.boundsMax = Vec3(-INFINITY);
    for (size_t i = 0; i < n; ++i) {
        float* v = &p.vertices[i * stride];
        Vec3 q = MirrorPoint(pos[i * 3], pos[i * 3 + 1], pos[i * 3 + 2]);
        v[0] = q.x, v[1] = q.y, v[2] = q.z;
        if (hasNormals) {
            Vec3 nn = MirrorPoint(nrm[i * 3], nrm[i * 3 + 1], nrm[i * 3 + 2]);
            float len = glm::length(nn);
            nn = std::isfinite(len) && len > 1e-12f ? nn / len : Vec3(0, 1, 0);
            v[3] = nn.x, v[4] = nn.y, v[5] = nn.z;
        }
        if (!uv.empty()) {
            v[6] = uv[i * 2];
            v[7] = 1.0f - uv[i * 2 + 1];
        }
        p.boundsMin = glm::min(p.boundsMin, q);
        p.boundsMax = glm::max(p.boundsMax, q);
    }
    p.indices.resize(idx.size());
    for (size_t t = 0; t < idx.size(); t += 3) {
        p.indices[t] = idx[t];
        p.indices[t + 1] = idx[t + 2];
        p.indices[t + 2] = idx[t + 1];
    }
    if (!hasNormals) ComputeNormals(p);
    if (skinned) {
        p.joints.resize(n * 4);
        p.weights.resize(n * 4);
        for (size_t i = 0; i < n; ++i) {
            float sum = 0;
            for (int k = 0; k < 4; ++k) {
                float w = wts[i * 4 + size_t(k)];
                if (!std::isfinite(w) || w < 0) w = 0;
                uint32_t j = jnt[i * 4 + size_t(k)];
                if (j > 0xffff) return error = where + ": a joint number is out of range", false;
                p.joints[i * 4 + size_t(k)] = uint16_t(j);
                p.weights[i * 4 + size_t(k)] = w;
                sum += w;
            }
            // Weights that do not add up to one are scaled; a vertex with none follows joint 0.
            for (int k = 0; k < 4; ++k) p.weights[i * 4 + size_t(k)] = sum > 0 ? p.weights[i * 4 + size_t(k)] / sum : 0;
            if (sum <= 0) p.weights[i * 4] = 1;
        }
    }
    return true;
}

}  // namespace

Mat4 MirrorMatrix(const Mat4& m) {
    const Mat4 s = glm::scale(Mat4(1.0f), Vec3(-1, 1, 1));
    return s * m * s;
}

bool ConvertMeshes(const tinygltf::Model& m, ModelData& out, std::string& error, std::vector<std::string>& problems) {
    out.meshes.resize(m.meshes.size());
    for (size_t mi = 0; mi < m.meshes.size(); ++mi) {
        const tinygltf::Mesh& src = m.meshes[mi];
        ModelMesh& mesh = out.meshes[mi];
        mesh.name = src.name.empty() ? "mesh " + std::to_string(mi) : src.name;
        for (size_t pi = 0; pi < src.primitives.size(); ++pi) {
            const tinygltf::Primitive& sp = src.primitives[pi];
            std::string where = "mesh '" + mesh.name + "' primitive " + std::to_string(pi);
            if (sp.mode != TINYGLTF_MODE_TRIANGLES && sp.mode != -1) {
                problems.push_back(where + " is not a triangle list; it is left out");
                continue;
            }
            ModelPrimitive p;
            if (!ConvertPrimitive(m, sp, where, p, error)) return false;
            if (sp.material >= int(m.materials.size())) return error = where + " refers to a missing material", false;
            p.material = sp.material;
            mesh.primitives.push_back(std::move(p));
        }
    }
    return true;
}

bool ConvertAnimations(const tinygltf::Model& m, ModelData& out, std::string& error,
                       std::vector<std::string>& problems) {
    for (size_t ai = 0; ai < m.animations.size(); ++ai) {
        const tinygltf::Animation& a = m.animations[ai];
        ModelClip clip;
        clip.name = a.name.empty() ? "animation " + std::to_string(ai) : a.name;
        const std::string where = "animation '" + clip.name + "'";
        for (size_t ci = 0; ci < a.channels.size(); ++ci) {
            const tinygltf::AnimationChannel& c = a.channels[ci];
            const std::string at = where + " channel " + std::to_string(ci);
            if (c.target_node < 0) continue;  // no target: nothing to move
            if (size_t(c.target_node) >= m.nodes.size()) return error = at + " targets a missing node", false;
            ModelChannel ch;
            ch.node = c.target_node;
            int comps = 3;
            if (c.target_path == "translation")
                ch.path = ModelChannelPath::Translation;
            else if (c.target_path == "rotation")
                ch.path = ModelChannelPath::Rotation, comps = 4;
            else if (c.target_path == "scale")
                ch.path = ModelChannelPath::Scale;
            else {
                if (c.target_path != "weights") problems.push_back(at + " animates '" + c.target_path + "'; left out");
                continue;
            }
            if (c.sampler < 0 || size_t(c.sampler) >= a.samplers.size())
                return error = at + " refers to a missing sampler", false;
            const tinygltf::AnimationSampler& s = a.samplers[size_t(c.sampler)];
            if (s.interpolation == "STEP")
                ch.interpolation = ModelInterpolation::Step;
            else if (s.interpolation == "CUBICSPLINE")
                ch.interpolation = ModelInterpolation::CubicSpline;
            std::string err;
            if (!ReadFloats(m, s.input, 1, ch.times, err)) return error = at + ": key times: " + err, false;
            if (!ReadFloats(m, s.output, comps, ch.values, err)) return error = at + ": key values: " + err, false;
            const size_t per = ch.interpolation == ModelInterpolation::CubicSpline ? 3 : 1;
            if (ch.times.empty() || ch.values.size() != ch.times.size() * per * size_t(comps))
                return error = at + ": the numbers of key times and key values do not match", false;
            if (!Finite(ch.times) || !Finite(ch.values))
                return error = at + " holds a key that is not a finite number", false;
            for (size_t k = 1; k < ch.times.size(); ++k)
                if (ch.times[k] < ch.times[k - 1]) return error = at + ": key times go backwards", false;
            for (size_t k = 0; k < ch.values.size(); k += size_t(comps)) {
                float* v = &ch.values[k];
                if (comps == 3 && ch.path == ModelChannelPath::Translation) v[0] = -v[0];
                if (comps == 4) v[1] = -v[1], v[2] = -v[2];  // x, -y, -z, w
            }
            clip.duration = std::max(clip.duration, ch.times.back());
            clip.channels.push_back(std::move(ch));
        }
        out.clips.push_back(std::move(clip));
    }
    return true;
}

}  // namespace tabby::gltf
