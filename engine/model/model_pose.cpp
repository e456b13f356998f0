/*
 * Turns a model's nodes and clips into matrices by way of a pose the caller owns. RestPose fills
 * the pose, SampleClip overwrites the animated parts, BlendPoses can mix in a second pose, and
 * NodeMatrices makes the result into one matrix per node. RestPose has to come first, because
 * SampleClip neither sizes the vector nor touches a node without a channel. Nothing is kept
 * between calls.
 */
#include "engine/model/model_pose.h"

#include <algorithm>
#include <cmath>
#include <glm/gtc/matrix_transform.hpp>

namespace tabby {

namespace {

// The key span [k, k+1] holding `t`, and how far into it (0..1). Times are sorted.
void Locate(const std::vector<float>& times, float t, size_t& k, float& f) {
    if (times.size() < 2 || t <= times.front()) {
        k = 0;
        f = 0;
        return;
    }
    if (t >= times.back()) {
        k = times.size() - 1;
        f = 0;
        return;
    }
    // upper_bound gives the first key later than t, so the span starts one key before it. With
    // times 0, 1, 3 and t = 2 it finds index 2, giving k = 1 and f = 0.5. The early returns above
    // ensure that both keys exist.
    auto it = std::upper_bound(times.begin(), times.end(), t);
    k = size_t(it - times.begin()) - 1;
    float span = times[k + 1] - times[k];
    f = span > 0 ? (t - times[k]) / span : 0;
}

// The value (comps floats) of key k of a channel, for linear and step keys.
const float* Key(const ModelChannel& c, size_t k, int comps) {
    size_t per = c.interpolation == ModelInterpolation::CubicSpline ? 3 : 1;
    // A cubic key holds three groups with the value in the middle. For key 2 of a 3-float channel
    // the value starts at (2 * 3 + 1) * 3 = 21, against 2 * 3 = 6 for a linear one.
    return &c.values[(k * per + (per == 3 ? 1 : 0)) * size_t(comps)];
}

// Cubic Hermite between keys k and k+1 (glTF's CUBICSPLINE: in-tangent, value, out-tangent).
void Hermite(const ModelChannel& c, size_t k, float f, int comps, float* out) {
    // The tangents are rates per second, so they are scaled by the span's length to match f, which
    // runs from 0 to 1.
    const float dt = c.times[k + 1] - c.times[k];
    const float* p0 = &c.values[(k * 3 + 1) * size_t(comps)];
    const float* m0 = &c.values[(k * 3 + 2) * size_t(comps)];
    const float* p1 = &c.values[((k + 1) * 3 + 1) * size_t(comps)];
    const float* m1 = &c.values[((k + 1) * 3 + 0) * size_t(comps)];
    float f2 = f * f, f3 = f2 * f;
    for (int i = 0; i < comps; ++i)
        out[i] = (2 * f3 - 3 * f2 + 1) * p0[i] + (f3 - 2 * f2 + f) * dt * m0[i] + (-2 * f3 + 3 * f2) * p1[i] +
                 (f3 - f2) * dt * m1[i];
}

void Sample(const ModelChannel& c, float t, int comps, float* out) {
    size_t k;
    float f;
    Locate(c.times, t, k, f);
    // A fraction of 0 also covers times outside the keys and the last key, which has no k + 1.
    // This must be settled before the code below reads the next key.
    if (f == 0 || c.interpolation == ModelInterpolation::Step || k + 1 >= c.times.size()) {
        const float* v = Key(c, k, comps);
        std::copy(v, v + comps, out);
        return;
    }
    if (c.interpolation == ModelInterpolation::CubicSpline) return Hermite(c, k, f, comps, out);
    const float* a = Key(c, k, comps);
    const float* b = Key(c, k + 1, comps);
    if (comps == 4) {  // rotations: the shorter way round
        // The channel stores x, y, z, w while the constructor takes w first.
        Quat qa(a[3], a[0], a[1], a[2]), qb(b[3], b[0], b[1], b[2]);
        Quat q = glm::slerp(qa, qb, f);
        out[0] = q.x, out[1] = q.y, out[2] = q.z, out[3] = q.w;
        return;
    }
    for (int i = 0; i < comps; ++i) out[i] = a[i] + (b[i] - a[i]) * f;
}

}  // namespace

void RestPose(const ModelData& model, std::vector<NodePose>& pose) {
    pose.resize(model.nodes.size());
    for (size_t i = 0; i < model.nodes.size(); ++i) {
        const ModelNode& n = model.nodes[i];
        pose[i] = NodePose{n.translation, n.rotation, n.scale};
    }
}

void SampleClip(const ModelClip& clip, float time, bool loop, std::vector<NodePose>& pose) {
    float t = time;
    // A NaN or infinite time would pass through fmod and the key search as NaN, so it counts as 0.
    if (!std::isfinite(t)) t = 0;
    if (loop && clip.duration > 0) {
        t = std::fmod(t, clip.duration);
        // fmod keeps the sign of the time: -0.5 in a clip of 2 seconds stays -0.5 and becomes 1.5
        // here.
        if (t < 0) t += clip.duration;
    }
    float v[4];
    for (const ModelChannel& c : clip.channels) {
        if (c.node < 0 || size_t(c.node) >= pose.size()) continue;
        NodePose& p = pose[size_t(c.node)];
        switch (c.path) {
            case ModelChannelPath::Translation:
                Sample(c, t, 3, v);
                p.translation = Vec3(v[0], v[1], v[2]);
                break;
            case ModelChannelPath::Scale:
                Sample(c, t, 3, v);
                p.scale = Vec3(v[0], v[1], v[2]);
                break;
            case ModelChannelPath::Rotation: {
                Sample(c, t, 4, v);
                Quat q(v[3], v[0], v[1], v[2]);
                float len = glm::length(q);
                // Cubic interpolation works on each component alone and does not keep unit length.
                // A length near zero has no usable direction, so it becomes the identity.
                p.rotation = len > 1e-6f ? q / len : QuatIdentity();
                break;
            }
        }
    }
}

void BlendPoses(std::vector<NodePose>& into, const std::vector<NodePose>& other, float weight) {
    float w = Clamp01(weight);
    // Nodes beyond the shorter pose keep their value in `into`.
    size_t n = std::min(into.size(), other.size());
    for (size_t i = 0; i < n; ++i) {
        NodePose& a = into[i];
        const NodePose& b = other[i];
        a.translation += (b.translation - a.translation) * w;
        a.scale += (b.scale - a.scale) * w;
        a.rotation = glm::slerp(a.rotation, b.rotation, w);
    }
}

Mat4 PoseMatrix(const NodePose& p) {
    Mat4 m = glm::mat4_cast(p.rotation);
    // Scaling the rotation's columns gives translation * rotation * scale without two matrix
    // products.
    m[0] *= p.scale.x;
    m[1] *= p.scale.y;
    m[2] *= p.scale.z;
    m[3] = Vec4(p.translation, 1);
    return m;
}

void NodeMatrices(const ModelData& model, const std::vector<NodePose>& pose, std::vector<Mat4>& out) {
    out.resize(model.nodes.size());
    // `order` must list a parent before its children, since the parent's finished matrix is read
    // from `out`. The pose needs an entry for each node listed.
    for (int n : model.order) {
        int parent = model.nodes[size_t(n)].parent;
        Mat4 local = PoseMatrix(pose[size_t(n)]);
        out[size_t(n)] = parent < 0 ? local : out[size_t(parent)] * local;
    }
}

}  // namespace tabby
