// GL textures for the engine's Texture assets: uploaded from their pixels, or read from their
// image file (PNG, JPEG, ...) under the content folder; a missing image draws white.
#pragma once
#include <map>
#include <string>

namespace tabby {
class Texture;
}

namespace tabby::gl {

struct GpuTexture {
    unsigned id = 0;
    int width = 1, height = 1;
};

class TextureCache {
public:
    explicit TextureCache(std::string contentDir) : contentDir_(std::move(contentDir)) {}
    ~TextureCache();
    const GpuTexture& For(const Texture* t);
    const GpuTexture& ByName(const std::string& textureAssetName);
    const GpuTexture& White();

private:
    GpuTexture Upload(const unsigned char* rgba, int w, int h);
    std::string contentDir_;
    std::map<const Texture*, GpuTexture> byAsset_;
    GpuTexture white_;
};

}  // namespace tabby::gl
