// SpritePass: draws the world's sprite renderers for one camera, after its meshes: unlit
// textured quads on each sprite's four world corners, blended, lowest sorting order first and,
// within one order, farthest first. Quads sharing a texture go out in one draw call; the
// buffers are kept between frames.
#pragma once
#include <cstdint>
#include <vector>

#include "engine/backend/internal/gl_shader.h"
#include "engine/backend/internal/texture_cache.h"
#include "engine/core/math.h"

namespace tabby {
class Camera;
class SpriteRenderer;
}  // namespace tabby

namespace tabby::gl {

class SpritePass {
public:
    explicit SpritePass(TextureCache& textures) : textures_(textures) {}
    ~SpritePass();
    // The sprites to draw this frame (collected once, drawn for each camera).
    void Clear() { sprites_.clear(); }
    void Add(SpriteRenderer* s) { sprites_.push_back(s); }
    bool empty() const { return sprites_.empty(); }
    void Draw(const Camera& cam, const Mat4& viewProj);

private:
    struct Item {
        SpriteRenderer* sprite;
        float depth;
        uint32_t index;  // place in the frame's list: ties keep it, without a stable sort's buffer
    };
    // Makes the program, its buffers and room for the sprites the first time a frame has sprites
    // to draw (most scenes have none, and a program costs driver memory); false if it failed.
    bool Ready();
    void Flush();
    TextureCache& textures_;
    Shader shader_;
    unsigned vao_ = 0, vbo_ = 0;
    bool tried_ = false, ready_ = false;
    unsigned texture_ = 0;
    std::vector<SpriteRenderer*> sprites_;
    std::vector<Item> order_;
    std::vector<float> verts_;
};

}  // namespace tabby::gl
