#include "engine/backend/internal/texture_cache.h"

#include <epoxy/gl.h>

#define STB_IMAGE_IMPLEMENTATION
#define STBI_ONLY_PNG
#define STBI_ONLY_JPEG
#define STBI_ONLY_BMP
#include <stb_image.h>

#include "engine/core/asset.h"
#include "engine/core/log.h"
#include "engine/render/texture.h"

namespace tabby::gl {

TextureCache::~TextureCache() {
    for (auto& [t, g] : byAsset_)
        if (g.id) glDeleteTextures(1, &g.id);
    if (white_.id) glDeleteTextures(1, &white_.id);
}

GpuTexture TextureCache::Upload(const unsigned char* rgba, int w, int h) {
    GpuTexture g;
    g.width = w;
    g.height = h;
    glGenTextures(1, &g.id);
    glBindTexture(GL_TEXTURE_2D, g.id);
    glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA8, w, h, 0, GL_RGBA, GL_UNSIGNED_BYTE, rgba);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_LINEAR);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GL_LINEAR);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, GL_REPEAT);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, GL_REPEAT);
    return g;
}

const GpuTexture& TextureCache::White() {
    if (!white_.id) {
        const unsigned char px[4] = {255, 255, 255, 255};
        white_ = Upload(px, 1, 1);
    }
    return white_;
}

const GpuTexture& TextureCache::For(const Texture* t) {
    if (!t) return White();
    auto it = byAsset_.find(t);
    if (it != byAsset_.end()) return it->second.id ? it->second : White();
    GpuTexture g;
    if (t->hasPixels() && t->width > 0 && t->height > 0 && int(t->pixels.size()) >= t->width * t->height * 4) {
        g = Upload(t->pixels.data(), t->width, t->height);
    } else if (!t->path.empty()) {
        std::string file = contentDir_ + "/" + t->path;
        int w = 0, h = 0, n = 0;
        stbi_set_flip_vertically_on_load(1);
        unsigned char* data = stbi_load(file.c_str(), &w, &h, &n, 4);
        if (data) {
            g = Upload(data, w, h);
            stbi_image_free(data);
        } else {
            LogWarning("texture " + t->name() + ": cannot read " + file + "; drawn white");
            byAsset_.emplace(t, GpuTexture{0, 1, 1});  // remembered as missing: warned once
            return White();
        }
    } else {
        return White();
    }
    return byAsset_.emplace(t, g).first->second;
}

const GpuTexture& TextureCache::ByName(const std::string& name) { return For(Assets::Find<Texture>(name)); }

}  // namespace tabby::gl
