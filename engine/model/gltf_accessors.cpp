#include "engine/model/internal/gltf_accessors.h"

#include <algorithm>
#include <cstring>

namespace tabby::gltf {

namespace {

// The raw bytes of each element of an accessor: base pointer, stride and element size, once
// the accessor, view and buffer are known to hold them all.
struct Span {
    const unsigned char* base = nullptr;
    size_t stride = 0;
    size_t count = 0;
    int componentType = 0;
    int comps = 0;
    bool normalized = false;
};

bool Locate(const tinygltf::Model& m, int index, Span& s, std::string& err) {
    if (index < 0 || size_t(index) >= m.accessors.size()) {
        err = "accessor " + std::to_string(index) + " does not exist";
        return false;
    }
    const tinygltf::Accessor& a = m.accessors[size_t(index)];
    const std::string name = "accessor " + std::to_string(index);
    if (a.sparse.isSparse) {
        err = name + " is sparse, which is not supported";
        return false;
    }
    if (a.count > kMaxAccessorCount) {
        err = name + " has " + std::to_string(a.count) + " elements, too many";
        return false;
    }
    int compSize = tinygltf::GetComponentSizeInBytes(uint32_t(a.componentType));
    int comps = tinygltf::GetNumComponentsInType(uint32_t(a.type));
    if (compSize <= 0 || comps <= 0) {
        err = name + " has an unknown component type or element type";
        return false;
    }
    s.count = a.count;
    s.componentType = a.componentType;
    s.comps = comps;
    s.normalized = a.normalized;
    if (a.count == 0) return true;
    if (a.bufferView < 0 || size_t(a.bufferView) >= m.bufferViews.size()) {
        err = name + " has no buffer view";
        return false;
    }
    const tinygltf::BufferView& v = m.bufferViews[size_t(a.bufferView)];
    if (v.buffer < 0 || size_t(v.buffer) >= m.buffers.size()) {
        err = name + ": its buffer view refers to a missing buffer";
        return false;
    }
    const auto& data = m.buffers[size_t(v.buffer)].data;
    const size_t elem = size_t(compSize) * size_t(comps);
    const size_t stride = v.byteStride ? v.byteStride : elem;
    if (stride < elem) {
        err = name + ": its byte stride is smaller than one element";
        return false;
    }
    // view inside the buffer, elements inside the view (sums checked against overflow)
    if (v.byteOffset > data.size() || v.byteLength > data.size() - v.byteOffset) {
        err = name + ": its buffer view runs past the end of the buffer (the file may be truncated)";
        return false;
    }
    size_t need = a.byteOffset;
    size_t span = stride * (a.count - 1);
    if (span / stride != a.count - 1 || need > v.byteLength || span > v.byteLength - need ||
        elem > v.byteLength - need - span) {
        err = name + " runs past the end of its buffer view";
        return false;
    }
    s.base = data.data() + v.byteOffset + a.byteOffset;
    s.stride = stride;
    return true;
}

double Component(const unsigned char* p, int type, bool normalized) {
    switch (type) {
        case TINYGLTF_COMPONENT_TYPE_FLOAT: {
            float f;
            std::memcpy(&f, p, 4);
            return f;
        }
        case TINYGLTF_COMPONENT_TYPE_UNSIGNED_BYTE:
            return normalized ? p[0] / 255.0 : p[0];
        case TINYGLTF_COMPONENT_TYPE_BYTE: {
            auto v = int8_t(p[0]);
            return normalized ? std::max(v / 127.0, -1.0) : v;
        }
        case TINYGLTF_COMPONENT_TYPE_UNSIGNED_SHORT: {
            uint16_t v;
            std::memcpy(&v, p, 2);
            return normalized ? v / 65535.0 : v;
        }
        case TINYGLTF_COMPONENT_TYPE_SHORT: {
            int16_t v;
            std::memcpy(&v, p, 2);
            return normalized ? std::max(v / 32767.0, -1.0) : v;
        }
        case TINYGLTF_COMPONENT_TYPE_UNSIGNED_INT: {
            uint32_t v;
            std::memcpy(&v, p, 4);
            return v;
        }
        default:
            return 0;
    }
}

}  // namespace

size_t AccessorCount(const tinygltf::Model& m, int index) {
    return index >= 0 && size_t(index) < m.accessors.size() ? m.accessors[size_t(index)].count : 0;
}

namespace {

// Reads every component of accessor `index` as T after checking its element size and, with
// `wantFloats`, that it holds numbers (floats or normalised integers) or, without, unsigned
// integers.
template <class T>
bool ReadAs(const tinygltf::Model& m, int index, int comps, bool wantFloats, std::vector<T>& out, std::string& err) {
    Span s;
    if (!Locate(m, index, s, err)) return false;
    const std::string name = "accessor " + std::to_string(index);
    if (s.comps != comps)
        return err = name + " has " + std::to_string(s.comps) + " components, expected " + std::to_string(comps), false;
    const bool isFloat = s.componentType == TINYGLTF_COMPONENT_TYPE_FLOAT;
    const bool isUnsigned = s.componentType == TINYGLTF_COMPONENT_TYPE_UNSIGNED_BYTE ||
                            s.componentType == TINYGLTF_COMPONENT_TYPE_UNSIGNED_SHORT ||
                            s.componentType == TINYGLTF_COMPONENT_TYPE_UNSIGNED_INT;
    if (wantFloats && !isFloat && !s.normalized)
        return err = name + " holds integers where numbers were expected", false;
    if (!wantFloats && !isUnsigned) return err = name + " does not hold unsigned integers", false;
    const int size = tinygltf::GetComponentSizeInBytes(uint32_t(s.componentType));
    out.resize(s.count * size_t(comps));
    for (size_t i = 0; i < s.count; ++i)
        for (int c = 0; c < comps; ++c)
            out[i * size_t(comps) + size_t(c)] =
                T(Component(s.base + i * s.stride + size_t(c * size), s.componentType, wantFloats && s.normalized));
    return true;
}

}  // namespace

bool ReadFloats(const tinygltf::Model& m, int index, int comps, std::vector<float>& out, std::string& err) {
    return ReadAs(m, index, comps, true, out, err);
}

bool ReadUints(const tinygltf::Model& m, int index, int comps, std::vector<uint32_t>& out, std::string& err) {
    return ReadAs(m, index, comps, false, out, err);
}

}  // namespace tabby::gltf
