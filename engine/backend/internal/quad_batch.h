// Batches textured, coloured 2D quads in screen pixels (y up) and draws them in order,
// flushing whenever the texture changes. Buffers are kept between frames. Textures are sampled
// with clamped edges while the batch draws.
#pragma once
#include <vector>

#include "engine/backend/internal/gl_shader.h"
#include "engine/core/math.h"

namespace tabby::gl {

class QuadBatch {
public:
    bool Init();
    ~QuadBatch();
    void Begin(int screenW, int screenH);
    // An axis-aligned quad from p0 (lower left) to p1 (upper right).
    void Quad(unsigned texture, Vec2 p0, Vec2 p1, Vec2 uv0, Vec2 uv1, const Color& c);
    // A triangle (for radial fills).
    void Triangle(unsigned texture, Vec2 a, Vec2 b, Vec2 c, Vec2 ua, Vec2 ub, Vec2 uc, const Color& col);
    void End();

private:
    void Flush();
    void Push(Vec2 p, Vec2 uv, const Color& c);
    Shader shader_;
    unsigned vao_ = 0, vbo_ = 0, sampler_ = 0;
    unsigned texture_ = 0;
    std::vector<float> verts_;
    int w_ = 1, h_ = 1;
};

}  // namespace tabby::gl
