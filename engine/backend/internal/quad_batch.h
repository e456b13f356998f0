// Batches textured, coloured 2D quads in screen pixels (y up) and draws them in order at End:
// one upload of the frame's vertices, one draw per run of one texture. Nothing is drawn before
// End, so a caller can lay the interface out first and learn whether it hides the whole screen
// (an opaque quad of the opaque texture covering it). Buffers are kept between frames. Textures
// are sampled with clamped edges while the batch draws.
#pragma once
#include <vector>

#include "engine/backend/internal/gl_shader.h"
#include "engine/core/math.h"

namespace tabby::gl {

class QuadBatch {
public:
    bool Init();
    ~QuadBatch();
    // Starts a frame's batch; `opaqueTexture` is a texture with no transparent texels (white).
    void Begin(int screenW, int screenH, unsigned opaqueTexture = 0);
    // An axis-aligned quad from p0 (lower left) to p1 (upper right).
    void Quad(unsigned texture, Vec2 p0, Vec2 p1, Vec2 uv0, Vec2 uv1, const Color& c);
    // A triangle (for radial fills).
    void Triangle(unsigned texture, Vec2 a, Vec2 b, Vec2 c, Vec2 ua, Vec2 ub, Vec2 uc, const Color& col);
    // Whether a quad since Begin hides the whole screen (the opaque texture at full alpha).
    bool coversScreen() const { return covers_; }
    // Draws the batch.
    void End();

private:
    void Use(unsigned texture, int vertices);
    void Push(Vec2 p, Vec2 uv, const Color& c);
    Shader shader_;
    unsigned vao_ = 0, vbo_ = 0, sampler_ = 0;
    struct Run {
        unsigned texture;
        int first, count;  // vertices
    };
    std::vector<Run> runs_;
    std::vector<float> verts_;
    int w_ = 1, h_ = 1;
    unsigned opaque_ = 0;
    bool covers_ = false;
};

}  // namespace tabby::gl
