/*
 * Draws the registered sprites that a camera can see as blended, textured quads. Each draw
 * collects and sorts the sprites, turns them into triangles in world space, and sends a batch
 * whenever the texture changes. The order and vertex lists are kept between draws to reuse their
 * memory. GL objects are made on the first draw that has something to show, so a GL context must
 * be current then and at destruction.
 */
#include "engine/backend/internal/sprite_pass.h"

#include <epoxy/gl.h>

#include <algorithm>
#include <glm/gtc/type_ptr.hpp>

#include "engine/core/asset.h"
#include "engine/core/game_object.h"
#include "engine/render/camera.h"
#include "engine/render/texture.h"
#include "engine/ui/sprite_renderer.h"

namespace tabby::gl {

namespace {
const char* kSpriteVs = R"(#version 330 core
layout(location=0) in vec3 pos; layout(location=1) in vec2 uv; layout(location=2) in vec4 col;
uniform mat4 viewProj; out vec2 vUv; out vec4 vCol;
void main(){ gl_Position = viewProj * vec4(pos, 1.0); vUv = uv; vCol = col; })";
const char* kSpriteFs = R"(#version 330 core
in vec2 vUv; in vec4 vCol; uniform sampler2D tex; out vec4 frag;
void main(){ frag = texture(tex, vUv) * vCol; })";
// Three for position, two for uv, four for colour: a stride of 36 bytes, with uv at byte 12 and
// colour at byte 20.
constexpr int kFloatsPerVertex = 9;
}  // namespace

SpritePass::~SpritePass() {
    if (vbo_) glDeleteBuffers(1, &vbo_);
    if (vao_) glDeleteVertexArrays(1, &vao_);
}

// Tries only once: a failed shader build is remembered, so it is not compiled and logged again
// each frame.
bool SpritePass::Ready() {
    if (tried_) return ready_;
    tried_ = true;
    if (!shader_.Build(kSpriteVs, kSpriteFs, "sprites")) return false;  // logged; sprites stay undrawn
    glGenVertexArrays(1, &vao_);
    glBindVertexArray(vao_);
    glGenBuffers(1, &vbo_);
    glBindBuffer(GL_ARRAY_BUFFER, vbo_);
    const GLsizei stride = kFloatsPerVertex * sizeof(float);
    glEnableVertexAttribArray(0);
    glVertexAttribPointer(0, 3, GL_FLOAT, GL_FALSE, stride, nullptr);
    glEnableVertexAttribArray(1);
    glVertexAttribPointer(1, 2, GL_FLOAT, GL_FALSE, stride, reinterpret_cast<void*>(3 * sizeof(float)));
    glEnableVertexAttribArray(2);
    glVertexAttribPointer(2, 4, GL_FLOAT, GL_FALSE, stride, reinterpret_cast<void*>(5 * sizeof(float)));
    glBindVertexArray(0);
    order_.reserve(1024);
    verts_.reserve(kFloatsPerVertex * 6 * 1024);
    ready_ = true;
    return true;
}

void SpritePass::Draw(const Camera& cam, const Mat4& viewProj) {
    order_.clear();
    for (SpriteRenderer* s : sprites_) {
        if (!cam.DrawsLayer(s->gameObject()->layer()) || !s->sprite) continue;
        float depth = cam.WorldToScreenPoint(s->transform()->position()).z;
        if (depth != depth) depth = 0;  // a NaN would break the sort's ordering
        // The index records the order of collection. std::sort does not keep equal items in place,
        // so without this tie-break sprites at the same depth could swap and flicker.
        order_.push_back({s, depth, uint32_t(order_.size())});
    }
    if (order_.empty() || !Ready()) return;
    // Lower sorting orders are drawn first, and within one order the farthest first, since
    // blending needs what lies behind to be there already.
    std::sort(order_.begin(), order_.end(), [](const Item& a, const Item& b) {
        if (a.sprite->sortingOrder != b.sprite->sortingOrder) return a.sprite->sortingOrder < b.sprite->sortingOrder;
        if (a.depth != b.depth) return a.depth > b.depth;
        return a.index < b.index;
    });
    glEnable(GL_BLEND);
    glBlendFunc(GL_SRC_ALPHA, GL_ONE_MINUS_SRC_ALPHA);
    // Sprites do not write depth, so among themselves only the draw order decides what covers
    // what.
    glDepthMask(GL_FALSE);
    shader_.Use();
    glUniformMatrix4fv(shader_.Uniform("viewProj"), 1, GL_FALSE, glm::value_ptr(viewProj));
    glUniform1i(shader_.Uniform("tex"), 0);
    glActiveTexture(GL_TEXTURE0);
    glBindVertexArray(vao_);
    glBindBuffer(GL_ARRAY_BUFFER, vbo_);
    verts_.clear();
    // Starting from 0 makes the first real texture call `Flush`, which finds nothing queued and
    // returns.
    texture_ = 0;
    for (const Item& it : order_) {
        SpriteRenderer* r = it.sprite;
        Sprite* s = r->sprite.get();
        Vec3 c[4];  // lower left, upper left, upper right, lower right
        if (!r->GetWorldCorners(c)) continue;
        Texture* tex = Assets::Find<Texture>(s->texture);
        const GpuTexture& gpu = textures_.For(tex);
        // The sprite's rectangle in the texture (rows counted from the bottom).
        const int tw = tex && tex->width > 0 ? tex->width : gpu.width;
        const int th = tex && tex->height > 0 ? tex->height : gpu.height;
        const Rect pr = s->pixelRect(tw, th);
        // A rectangle at x 32, 32 wide, in a texture 128 wide gives u from 0.25 to 0.5; flipping
        // swaps the two ends.
        Vec2 uv0{pr.x / float(tw), pr.y / float(th)};
        Vec2 uv1{(pr.x + pr.width) / float(tw), (pr.y + pr.height) / float(th)};
        if (r->flipX) std::swap(uv0.x, uv1.x);
        if (r->flipY) std::swap(uv0.y, uv1.y);
        // What is queued belongs to the old texture, so it is drawn before the change. Sorting
        // ignores textures: a sequence A, B, A takes three draws.
        if (gpu.id != texture_) {
            Flush();
            texture_ = gpu.id;
        }
        const Color& k = r->color;
        const Vec2 uv[4] = {{uv0.x, uv0.y}, {uv0.x, uv1.y}, {uv1.x, uv1.y}, {uv1.x, uv0.y}};
        for (int i : {0, 1, 2, 0, 2, 3})
            verts_.insert(verts_.end(), {c[i].x, c[i].y, c[i].z, uv[i].x, uv[i].y, k.r, k.g, k.b, k.a});
    }
    // The last batch has no texture change after it to send it.
    Flush();
    glBindVertexArray(0);
    glDepthMask(GL_TRUE);
    glDisable(GL_BLEND);
}

void SpritePass::Flush() {
    if (verts_.empty()) return;
    // Bound here rather than when `texture_` changes, because looking up the next texture may
    // upload it and leave that one bound.
    glBindTexture(GL_TEXTURE_2D, texture_);
    // New storage for each batch means the GPU can still read the previous one without a wait.
    glBufferData(GL_ARRAY_BUFFER, GLsizeiptr(verts_.size() * sizeof(float)), verts_.data(), GL_STREAM_DRAW);
    glDrawArrays(GL_TRIANGLES, 0, GLsizei(verts_.size() / kFloatsPerVertex));
    verts_.clear();
}

}  // namespace tabby::gl
