// Draws the 3D scene of a world through each enabled camera (in depth order): the sky, then
// every enabled mesh renderer whose layer the camera draws, lit by the first directional light
// and the ambient colour; material colour, main texture with offset and scale, and emission;
// world sprites (sprite_pass.h); particles as camera-facing squares.
#pragma once
#include <vector>

#include "engine/backend/internal/gl_shader.h"
#include "engine/backend/internal/primitive_meshes.h"
#include "engine/backend/internal/sprite_pass.h"
#include "engine/backend/internal/texture_cache.h"

namespace tabby {
class World;
class Camera;
class MeshRenderer;
class GameObject;
class ParticleSystem;
class Light;
}  // namespace tabby

namespace tabby::gl {

class SceneRenderer {
public:
    explicit SceneRenderer(TextureCache& textures) : textures_(textures), sprites_(textures) {}
    bool Init();
    void Draw(World& world, int width, int height);

private:
    void DrawCamera(Camera& cam, int width, int height);
    void DrawSky(Camera& cam, const Mat4& view, const Mat4& proj);
    void Collect(GameObject* go);
    void DrawParticles(Camera& cam, const Mat4& viewProj, const Mat4& view);
    TextureCache& textures_;
    PrimitiveMeshes meshes_;
    Shader lit_;
    Shader sky_;
    unsigned skyVao_ = 0;
    std::vector<MeshRenderer*> items_;
    std::vector<Camera*> cameras_;
    std::vector<ParticleSystem*> particles_;
    SpritePass sprites_;
    Light* sun_ = nullptr;  // the first active directional light met while collecting
};

// The view matrix of a camera (the engine looks along +Z; GL along -Z).
Mat4 CameraView(const Camera& cam);
Mat4 CameraProjection(const Camera& cam, float aspect);

}  // namespace tabby::gl
