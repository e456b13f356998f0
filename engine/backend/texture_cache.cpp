/*
 * Turns texture assets and model images into GL textures on first use and hands out the same ones
 * afterwards. A plain white texture stands in for whatever is absent or unreadable, so callers get
 * something to bind. Scene caches build mip chains and follow the quality settings, while other
 * uses upload a single level. All of it needs a current GL context, including destruction.
 */
#include "engine/backend/internal/texture_cache.h"

#include <epoxy/gl.h>

#include <algorithm>
#include <fstream>
#include <iterator>

#include "engine/backend/internal/mip_chain.h"
#include "engine/core/asset.h"
#include "engine/core/log.h"
#include "engine/model/image_decode.h"
#include "engine/model/model_data.h"
#include "engine/render/texture.h"

namespace tabby::gl {

TextureCache::~TextureCache() {
    for (auto& [t, g] : byAsset_)
        if (g.id) glDeleteTextures(1, &g.id);
    for (auto& [i, g] : byImage_)
        if (g.id) glDeleteTextures(1, &g.id);
    if (white_.id) glDeleteTextures(1, &white_.id);
}

// The parameter is set only where an extension defines it. The texture stays bound afterwards.
void TextureCache::Filter(const GpuTexture& g) const {
    glBindTexture(GL_TEXTURE_2D, g.id);
    if (epoxy_has_gl_extension("GL_EXT_texture_filter_anisotropic") ||
        epoxy_has_gl_extension("GL_ARB_texture_filter_anisotropic"))
        glTexParameterf(GL_TEXTURE_2D, GL_TEXTURE_MAX_ANISOTROPY_EXT, anisotropy_);
}

GpuTexture TextureCache::Upload(const unsigned char* rgba, int w, int h) {
    GpuTexture g;
    // The full size is recorded even when top levels are left out, so callers working in pixels
    // are not affected by the quality.
    g.width = w;
    g.height = h;
    glGenTextures(1, &g.id);
    glBindTexture(GL_TEXTURE_2D, g.id);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GL_LINEAR);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, GL_REPEAT);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, GL_REPEAT);
    if (use_ != Use::Scene) {
        glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA8, w, h, 0, GL_RGBA, GL_UNSIGNED_BYTE, rgba);
        // GL's default minifying filter expects mipmaps, and with a single level the texture would
        // be incomplete.
        glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_LINEAR);
        return g;
    }
    // The mip chain from the CPU, without the `limit_` top levels.
    const int levels = MipLevelCount(w, h);
    // At least the smallest level is kept. With 9 levels and a limit of 2, levels 0 and 1 are not
    // uploaded, level 2 becomes GL level 0, and the last GL level is 6.
    const int skip = std::clamp(limit_, 0, levels - 1);
    // Two buffers take turns, so the level being read stays intact while the next is made from it.
    MipLevel scratch[2];
    const unsigned char* level = rgba;
    int lw = w, lh = h;
    for (int i = 0; i < levels; ++i) {
        // Skipped levels are still computed, because each smaller one is made from the one before.
        if (i >= skip) glTexImage2D(GL_TEXTURE_2D, i - skip, GL_RGBA8, lw, lh, 0, GL_RGBA, GL_UNSIGNED_BYTE, level);
        if (i + 1 == levels) break;
        MipLevel& next = scratch[i % 2];
        next = HalveLevel(level, lw, lh);
        level = next.rgba.data();
        lw = next.width;
        lh = next.height;
    }
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_BASE_LEVEL, 0);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAX_LEVEL, levels - 1 - skip);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_LINEAR_MIPMAP_LINEAR);
    Filter(g);
    return g;
}

// A new limit deletes the textures, while a change of anisotropy alone only updates a parameter.
// After a new limit, ids and references handed out earlier by `For` must not be used again.
void TextureCache::ApplyQuality(int limit, float anisotropy) {
    if (use_ != Use::Scene || (limit == limit_ && anisotropy == anisotropy_)) return;
    const bool resize = limit != limit_;
    limit_ = limit;
    anisotropy_ = anisotropy;
    if (resize) {
        // Made again at the new size when next drawn (files that could not be read stay marked).
        for (auto it = byAsset_.begin(); it != byAsset_.end();)
            if (it->second.id) {
                glDeleteTextures(1, &it->second.id);
                it = byAsset_.erase(it);
            } else {
                ++it;
            }
        for (auto& [i, g] : byImage_) glDeleteTextures(1, &g.id);
        byImage_.clear();
        // The new anisotropy needs no pass here, since each fresh upload applies it.
        return;
    }
    for (auto& [t, g] : byAsset_)
        if (g.id) Filter(g);
    for (auto& [i, g] : byImage_)
        if (g.id) Filter(g);
}

const GpuTexture& TextureCache::For(const ModelImage* image) {
    if (!image || !image->ok()) return White();
    auto it = byImage_.find(image);
    if (it != byImage_.end()) return it->second;
    return byImage_.emplace(image, Upload(image->rgba.data(), image->width, image->height)).first->second;
}

const GpuTexture& TextureCache::White() {
    if (!white_.id) {
        const unsigned char px[4] = {255, 255, 255, 255};
        white_ = Upload(px, 1, 1);
    }
    return white_;
}

// Pixels in memory win over the path, but only if there are enough: 64 x 64 needs 16384 bytes.
const GpuTexture& TextureCache::For(const Texture* t) {
    if (!t) return White();
    auto it = byAsset_.find(t);
    // An id of 0 marks a file that failed before.
    if (it != byAsset_.end()) return it->second.id ? it->second : White();
    GpuTexture g;
    if (t->hasPixels() && t->width > 0 && t->height > 0 && int(t->pixels.size()) >= t->width * t->height * 4) {
        g = Upload(t->pixels.data(), t->width, t->height);
    } else if (!t->path.empty()) {
        std::string file = contentDir_ + "/" + t->path;
        std::ifstream in(file, std::ios::binary);
        std::string bytes((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
        DecodedImage img;
        std::string err = in ? "" : "cannot read the file";
        if (in && DecodeImage(reinterpret_cast<const uint8_t*>(bytes.data()), bytes.size(), img, err)) {
            g = Upload(img.rgba.data(), img.width, img.height);
        } else {
            LogWarning("texture " + t->name() + ": " + file + ": " + err + "; drawn white");
            byAsset_.emplace(t, GpuTexture{0, 1, 1});  // remembered as missing: warned once
            return White();
        }
    } else {
        // Not remembered, so an asset that gets its pixels or path later is still picked up.
        return White();
    }
    return byAsset_.emplace(t, g).first->second;
}

const GpuTexture& TextureCache::ByName(const std::string& name) { return For(Assets::Find<Texture>(name)); }

}  // namespace tabby::gl
