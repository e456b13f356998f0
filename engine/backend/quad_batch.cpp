/*
 * Collects textured, coloured triangles in pixel coordinates and draws them in one upload. Begin
 * empties the batch and sets the screen size, Quad and Triangle append vertices and group them
 * into runs by texture, and End uploads everything and makes one draw call per run. Runs keep the
 * order in which shapes were added, so later shapes blend over earlier ones. On the way the batch
 * also notes whether a single opaque quad covers the screen.
 */
#include "engine/backend/internal/quad_batch.h"

#include <epoxy/gl.h>

#include <algorithm>

namespace tabby::gl {

namespace {
// Maps pixels to clip space with y upwards: on a screen 800 wide, x = 0 gives -1, 400 gives 0 and
// 800 gives 1.
const char* kInterfaceVs = R"(#version 330 core
layout(location=0) in vec2 pos; layout(location=1) in vec2 uv; layout(location=2) in vec4 col;
uniform vec2 screen; out vec2 vUv; out vec4 vCol;
void main(){ gl_Position = vec4(pos / screen * 2.0 - 1.0, 0.0, 1.0); vUv = uv; vCol = col; })";
// The texture is multiplied by the vertex colour, so a white texture draws the plain colour.
const char* kInterfaceFs = R"(#version 330 core
in vec2 vUv; in vec4 vCol; uniform sampler2D tex; out vec4 frag;
void main(){ frag = texture(tex, vUv) * vCol; })";
}  // namespace

bool QuadBatch::Init() {
    if (!shader_.Build(kInterfaceVs, kInterfaceFs, "interface")) return false;
    glGenVertexArrays(1, &vao_);
    glBindVertexArray(vao_);
    glGenBuffers(1, &vbo_);
    glBindBuffer(GL_ARRAY_BUFFER, vbo_);
    // Position (2 floats), texture coordinate (2) and colour (4), in the order Push writes them;
    // the offsets below depend on it.
    const GLsizei stride = 8 * sizeof(float);
    glEnableVertexAttribArray(0);
    glVertexAttribPointer(0, 2, GL_FLOAT, GL_FALSE, stride, nullptr);
    glEnableVertexAttribArray(1);
    glVertexAttribPointer(1, 2, GL_FLOAT, GL_FALSE, stride, reinterpret_cast<void*>(2 * sizeof(float)));
    glEnableVertexAttribArray(2);
    glVertexAttribPointer(2, 4, GL_FLOAT, GL_FALSE, stride, reinterpret_cast<void*>(4 * sizeof(float)));
    glBindVertexArray(0);
    // Room for 4096 quads before the vector has to grow.
    verts_.reserve(8 * 6 * 4096);
    // Interface pictures are drawn once per quad (tiling is made of quads), so their edges are
    // clamped instead of wrapping into the opposite edge, whatever the texture itself says.
    glGenSamplers(1, &sampler_);
    glSamplerParameteri(sampler_, GL_TEXTURE_WRAP_S, GL_CLAMP_TO_EDGE);
    glSamplerParameteri(sampler_, GL_TEXTURE_WRAP_T, GL_CLAMP_TO_EDGE);
    glSamplerParameteri(sampler_, GL_TEXTURE_MIN_FILTER, GL_LINEAR);
    glSamplerParameteri(sampler_, GL_TEXTURE_MAG_FILTER, GL_LINEAR);
    return true;
}

QuadBatch::~QuadBatch() {
    if (sampler_) glDeleteSamplers(1, &sampler_);
    if (vbo_) glDeleteBuffers(1, &vbo_);
    if (vao_) glDeleteVertexArrays(1, &vao_);
}

// Must come before the shapes of a frame: Quad tests coverage against this size and texture. A
// texture of 0 turns the test off.
void QuadBatch::Begin(int w, int h, unsigned opaqueTexture) {
    w_ = w;
    h_ = h;
    opaque_ = opaqueTexture;
    covers_ = false;
    verts_.clear();
    runs_.clear();
}

// Call it before pushing the vertices, because a new run starts at the current vertex count. Only
// neighbours are merged: textures A, A, B, A make three runs, which keeps the drawing order.
void QuadBatch::Use(unsigned texture, int vertices) {
    if (runs_.empty() || runs_.back().texture != texture) runs_.push_back(Run{texture, int(verts_.size() / 8), 0});
    runs_.back().count += vertices;
}

void QuadBatch::Push(Vec2 p, Vec2 uv, const Color& c) {
    verts_.insert(verts_.end(), {p.x, p.y, uv.x, uv.y, c.r, c.g, c.b, c.a});
}

void QuadBatch::Quad(unsigned tex, Vec2 p0, Vec2 p1, Vec2 uv0, Vec2 uv1, const Color& c) {
    // The corners may come in either order, hence min and max. A tint with alpha below 1 does not
    // count as cover.
    if (tex == opaque_ && opaque_ && c.a >= 1 && std::min(p0.x, p1.x) <= 0 && std::min(p0.y, p1.y) <= 0 &&
        std::max(p0.x, p1.x) >= float(w_) && std::max(p0.y, p1.y) >= float(h_))
        covers_ = true;
    Use(tex, 6);
    Push({p0.x, p0.y}, {uv0.x, uv0.y}, c);
    Push({p1.x, p0.y}, {uv1.x, uv0.y}, c);
    Push({p1.x, p1.y}, {uv1.x, uv1.y}, c);
    Push({p0.x, p0.y}, {uv0.x, uv0.y}, c);
    Push({p1.x, p1.y}, {uv1.x, uv1.y}, c);
    Push({p0.x, p1.y}, {uv0.x, uv1.y}, c);
}

void QuadBatch::Triangle(unsigned tex, Vec2 a, Vec2 b, Vec2 c, Vec2 ua, Vec2 ub, Vec2 uc, const Color& col) {
    Use(tex, 3);
    Push(a, ua, col);
    Push(b, ub, col);
    Push(c, uc, col);
}

// An empty batch returns before any GL state is changed. Otherwise depth testing and culling stay
// off and blending stays on afterwards.
void QuadBatch::End() {
    if (verts_.empty()) return;
    glDisable(GL_DEPTH_TEST);
    glDisable(GL_CULL_FACE);
    glEnable(GL_BLEND);
    glBlendFunc(GL_SRC_ALPHA, GL_ONE_MINUS_SRC_ALPHA);
    shader_.Use();
    glUniform2f(shader_.Uniform("screen"), float(w_), float(h_));
    glUniform1i(shader_.Uniform("tex"), 0);
    glBindSampler(0, sampler_);
    glActiveTexture(GL_TEXTURE0);
    glBindVertexArray(vao_);
    glBindBuffer(GL_ARRAY_BUFFER, vbo_);
    glBufferData(GL_ARRAY_BUFFER, GLsizeiptr(verts_.size() * sizeof(float)), verts_.data(), GL_STREAM_DRAW);
    for (const Run& r : runs_) {
        glBindTexture(GL_TEXTURE_2D, r.texture);
        glDrawArrays(GL_TRIANGLES, r.first, r.count);
    }
    glBindVertexArray(0);
    // A bound sampler overrides the texture's own filtering and wrapping, so it would affect later
    // draws on unit 0 as well.
    glBindSampler(0, 0);
    // A second End draws nothing; the coverage flag stays until the next Begin.
    verts_.clear();
    runs_.clear();
}

}  // namespace tabby::gl
