#include "engine/backend/internal/scene_renderer.h"

#include <epoxy/gl.h>

#include <algorithm>
#include <glm/gtc/matrix_transform.hpp>
#include <glm/gtc/type_ptr.hpp>

#include "engine/anim/particle_system.h"
#include "engine/core/enabled_registry.h"
#include "engine/core/world.h"
#include "engine/render/camera.h"
#include "engine/render/light.h"
#include "engine/render/mesh_filter.h"
#include "engine/render/render_settings.h"
#include "engine/render/renderer.h"
#include "engine/ui/sprite_renderer.h"

namespace tabby::gl {

namespace {
const char* kLitVs = R"(#version 330 core
layout(location=0) in vec3 pos; layout(location=1) in vec3 nrm; layout(location=2) in vec2 uv;
uniform mat4 model; uniform mat4 viewProj; uniform mat3 normalMat; uniform vec4 uvST;
out vec3 vN; out vec2 vUv;
void main(){ gl_Position = viewProj * model * vec4(pos,1.0); vN = normalize(normalMat * nrm); vUv = uv * uvST.xy + uvST.zw; })";
const char* kLitFs = R"(#version 330 core
in vec3 vN; in vec2 vUv; uniform sampler2D tex; uniform vec4 color; uniform vec3 emission;
uniform vec3 lightDir; uniform vec3 lightColor; uniform vec3 ambient; out vec4 frag;
void main(){ vec4 base = texture(tex, vUv) * color; float d = dot(normalize(vN), -lightDir) * 0.5 + 0.5; d = d * d;
 frag = vec4(base.rgb * (ambient + lightColor * d) + emission, base.a); })";
const char* kSkyVs = R"(#version 330 core
const vec2 p[3] = vec2[3](vec2(-1,-1), vec2(3,-1), vec2(-1,3));
out vec2 ndc; void main(){ ndc = p[gl_VertexID]; gl_Position = vec4(ndc, 0.999, 1.0); })";
const char* kSkyFs = R"(#version 330 core
in vec2 ndc; uniform mat4 invViewProj; uniform vec3 top; uniform vec3 horizon; uniform vec3 ground;
uniform float rotation; uniform int hasTex; uniform sampler2D tex; out vec4 frag;
void main(){ vec4 w = invViewProj * vec4(ndc, 1.0, 1.0); vec3 d = normalize(w.xyz / w.w);
 float a = radians(rotation); d = vec3(cos(a)*d.x - sin(a)*d.z, d.y, sin(a)*d.x + cos(a)*d.z);
 if (hasTex == 1) { vec2 uv = vec2(atan(d.z, d.x) / 6.2831853 + 0.5, asin(clamp(d.y,-1.0,1.0)) / 3.14159265 + 0.5);
   frag = texture(tex, uv); return; }
 vec3 c = d.y > 0.0 ? mix(horizon, top, pow(d.y, 0.6)) : mix(horizon, ground, pow(-d.y, 0.4));
 float sun = pow(max(dot(d, normalize(vec3(0.3, 0.5, 0.8))), 0.0), 400.0);
 frag = vec4(c + vec3(sun), 1.0); })";

Vec3 Rgb(const Color& c) { return {c.r, c.g, c.b}; }
}  // namespace

Mat4 CameraView(const Camera& cam) {
    const Transform* t = cam.transform();
    Mat4 world = glm::translate(Mat4(1.0f), t->position()) * glm::mat4_cast(t->rotation());
    return glm::scale(Mat4(1.0f), Vec3(1, 1, -1)) * glm::inverse(world);
}

Mat4 CameraProjection(const Camera& cam, float aspect) {
    if (cam.orthographic) {
        float h = cam.orthographicSize, w = h * aspect;
        return glm::ortho(-w, w, -h, h, cam.nearClipPlane, cam.farClipPlane);
    }
    return glm::perspective(glm::radians(cam.fieldOfView), aspect, cam.nearClipPlane, cam.farClipPlane);
}

bool SceneRenderer::Init() {
    if (!lit_.Build(kLitVs, kLitFs, "lit") || !sky_.Build(kSkyVs, kSkyFs, "sky") || !sprites_.Init()) return false;
    glGenVertexArrays(1, &skyVao_);
    items_.reserve(4096);
    return true;
}

void SceneRenderer::Collect(GameObject* go) {
    if (!go->activeInHierarchy()) return;
    if (auto* r = go->GetComponent<MeshRenderer>(); r && r->enabled()) items_.push_back(r);
    if (auto* s = go->GetComponent<SpriteRenderer>(); s && s->enabled()) sprites_.Add(s);
    if (auto* p = go->GetComponent<ParticleSystem>(); p && p->enabled() && p->particleCount() > 0)
        particles_.push_back(p);
    if (!sun_)
        if (auto* l = go->GetComponent<Light>(); l && l->enabled() && l->type == LightType::Directional) sun_ = l;
    for (auto* c : go->transform()->children()) Collect(c->gameObject());
}

void SceneRenderer::Draw(World& world, int width, int height) {
    items_.clear();
    particles_.clear();
    sprites_.Clear();
    sun_ = nullptr;
    for (auto* root : world.roots()) Collect(root);
    cameras_.clear();
    if (auto* reg = world.FindSystem<CameraRegistry>())
        for (auto* c : reg->items())
            if (c->isActiveAndEnabled()) cameras_.push_back(c);
    std::stable_sort(cameras_.begin(), cameras_.end(), [](Camera* a, Camera* b) { return a->depth < b->depth; });
    glViewport(0, 0, width, height);
    if (cameras_.empty()) {
        glClearColor(0, 0, 0, 1);
        glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT);
        return;
    }
    bool first = true;
    for (auto* cam : cameras_) {
        if (first) {
            Color bg = cam->backgroundColor;
            glClearColor(bg.r, bg.g, bg.b, 1);
            glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT);
            first = false;
        } else {
            glClear(GL_DEPTH_BUFFER_BIT);
        }
        DrawCamera(*cam, width, height);
    }
}

void SceneRenderer::DrawSky(Camera& cam, const Mat4& view, const Mat4& proj) {
    Material* sky = RenderSettings::skybox();
    if (!sky) return;
    glDepthMask(GL_FALSE);
    sky_.Use();
    Mat4 viewRot = Mat4(glm::mat3(view));
    glUniformMatrix4fv(sky_.Uniform("invViewProj"), 1, GL_FALSE, glm::value_ptr(glm::inverse(proj * viewRot)));
    Color top = Color(0.35f, 0.6f, 0.95f);
    for (auto& c : sky->colors)
        if (c.name == "_Tint" || c.name == "_SkyTint") top = c.value;
    Color ground = Color(0.4f, 0.37f, 0.33f);
    for (auto& c : sky->colors)
        if (c.name == "_GroundColor") ground = c.value;
    glUniform3fv(sky_.Uniform("top"), 1, glm::value_ptr(Rgb(top)));
    glUniform3fv(sky_.Uniform("horizon"), 1, glm::value_ptr(Vec3(0.85f, 0.9f, 0.95f)));
    glUniform3fv(sky_.Uniform("ground"), 1, glm::value_ptr(Rgb(ground)));
    glUniform1f(sky_.Uniform("rotation"), sky->GetFloat("_Rotation"));
    Texture* tex = sky->GetTexture("_MainTex");
    if (!tex) tex = sky->GetTexture("_Tex");
    glUniform1i(sky_.Uniform("hasTex"), tex ? 1 : 0);
    glActiveTexture(GL_TEXTURE0);
    glBindTexture(GL_TEXTURE_2D, textures_.For(tex).id);
    glUniform1i(sky_.Uniform("tex"), 0);
    glBindVertexArray(skyVao_);
    glDrawArrays(GL_TRIANGLES, 0, 3);
    glBindVertexArray(0);
    glDepthMask(GL_TRUE);
}

void SceneRenderer::DrawCamera(Camera& cam, int width, int height) {
    float aspect = height > 0 ? float(width) / float(height) : 1.0f;
    Mat4 view = CameraView(cam);
    Mat4 proj = CameraProjection(cam, aspect);
    glDisable(GL_BLEND);
    glEnable(GL_DEPTH_TEST);
    glDepthFunc(GL_LEQUAL);
    glDisable(GL_CULL_FACE);
    DrawSky(cam, view, proj);

    Vec3 lightDir{0.3f, -1.0f, 0.4f};
    Vec3 lightColor{1, 1, 1};
    if (sun_) {
        lightDir = sun_->transform()->forward();
        lightColor = Rgb(sun_->color) * sun_->intensity;
    }
    lightDir = glm::normalize(lightDir);
    Vec3 ambient = Rgb(RenderSettings::ambientLight());

    lit_.Use();
    Mat4 vp = proj * view;
    glUniformMatrix4fv(lit_.Uniform("viewProj"), 1, GL_FALSE, glm::value_ptr(vp));
    glUniform3fv(lit_.Uniform("lightDir"), 1, glm::value_ptr(lightDir));
    glUniform3fv(lit_.Uniform("lightColor"), 1, glm::value_ptr(lightColor));
    glUniform3fv(lit_.Uniform("ambient"), 1, glm::value_ptr(ambient));
    glUniform1i(lit_.Uniform("tex"), 0);
    glActiveTexture(GL_TEXTURE0);
    for (MeshRenderer* r : items_) {
        GameObject* go = r->gameObject();
        if (!cam.DrawsLayer(go->layer())) continue;
        auto* mf = go->GetComponent<MeshFilter>();
        if (!mf || mf->mesh == PrimitiveMesh::None) continue;
        Vec3 scale;
        const GpuMesh& mesh = meshes_.For(*mf, scale);
        Mat4 model = go->transform()->localToWorldMatrix() * glm::scale(Mat4(1.0f), scale);
        glm::mat3 normalMat = glm::transpose(glm::inverse(glm::mat3(model)));
        glUniformMatrix4fv(lit_.Uniform("model"), 1, GL_FALSE, glm::value_ptr(model));
        glUniformMatrix3fv(lit_.Uniform("normalMat"), 1, GL_FALSE, glm::value_ptr(normalMat));
        Material* m = r->hasInstance(0) ? r->material() : r->sharedMaterial(0);
        Color c = Color::White();
        Vec2 st{1, 1}, off{0, 0};
        Vec3 emission{0, 0, 0};
        Texture* tex = nullptr;
        if (m) {
            c = m->HasProperty("_BaseColor") && !m->HasProperty("_Color") ? m->GetColor("_BaseColor") : m->color();
            tex = m->mainTexture();
            st = m->mainTextureScale();
            off = m->mainTextureOffset();
            if (m->IsKeywordEnabled("_EMISSION") || m->HasProperty("_EmissionColor"))
                emission = Rgb(m->GetColor("_EmissionColor"));
        }
        glUniform4f(lit_.Uniform("color"), c.r, c.g, c.b, c.a);
        glUniform4f(lit_.Uniform("uvST"), st.x, st.y, off.x, off.y);
        glUniform3fv(lit_.Uniform("emission"), 1, glm::value_ptr(emission));
        glBindTexture(GL_TEXTURE_2D, textures_.For(tex).id);
        glBindVertexArray(mesh.vao);
        glDrawElements(GL_TRIANGLES, mesh.indexCount, GL_UNSIGNED_INT, nullptr);
    }
    glBindVertexArray(0);
    sprites_.Draw(cam, vp);
    DrawParticles(cam, vp, view);
}

void SceneRenderer::DrawParticles(Camera& cam, const Mat4& viewProj, const Mat4& view) {
    if (particles_.empty()) return;
    // Camera-facing squares: the camera's right and up axes span each particle's quad.
    Mat4 inv = glm::inverse(view);
    Vec3 right = glm::normalize(Vec3(inv[0])), up = glm::normalize(Vec3(inv[1]));
    Vec3 fwd = -glm::normalize(Vec3(inv[2]));
    Vec3 scale;
    MeshFilter quad;
    quad.mesh = PrimitiveMesh::Quad;
    const GpuMesh& mesh = meshes_.For(quad, scale);
    glEnable(GL_BLEND);
    glBlendFunc(GL_SRC_ALPHA, GL_ONE_MINUS_SRC_ALPHA);
    glDepthMask(GL_FALSE);
    lit_.Use();
    glUniformMatrix4fv(lit_.Uniform("viewProj"), 1, GL_FALSE, glm::value_ptr(viewProj));
    glUniform4f(lit_.Uniform("uvST"), 1, 1, 0, 0);
    glBindTexture(GL_TEXTURE_2D, textures_.White().id);
    glBindVertexArray(mesh.vao);
    for (ParticleSystem* ps : particles_) {
        if (!cam.DrawsLayer(ps->gameObject()->layer())) continue;
        Color c = ps->startColor;
        for (const Particle& p : ps->particles()) {
            float life = p.lifetime > 0 ? Clamp01(1 - p.age / p.lifetime) : 1;
            float size = ps->startSize;
            Mat4 model(1.0f);
            model[0] = Vec4(right * size, 0);
            model[1] = Vec4(up * size, 0);
            model[2] = Vec4(fwd, 0);
            model[3] = Vec4(p.position, 1);
            glUniformMatrix4fv(lit_.Uniform("model"), 1, GL_FALSE, glm::value_ptr(model));
            glUniformMatrix3fv(lit_.Uniform("normalMat"), 1, GL_FALSE, glm::value_ptr(glm::mat3(1.0f)));
            // Unlit: the colour comes through the emission term, fading with age.
            glUniform4f(lit_.Uniform("color"), 0, 0, 0, c.a * life);
            glUniform3f(lit_.Uniform("emission"), c.r, c.g, c.b);
            glDrawElements(GL_TRIANGLES, mesh.indexCount, GL_UNSIGNED_INT, nullptr);
        }
    }
    glBindVertexArray(0);
    glDepthMask(GL_TRUE);
    glDisable(GL_BLEND);
}

}  // namespace tabby::gl
