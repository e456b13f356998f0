// GL textures for the engine's Texture assets (uploaded from their pixels, or read from their
// image file under the content folder; a missing image draws white) and for the images of model
// files. The scene's cache keeps mipmaps made on the CPU and follows the quality level (the top
// levels are not uploaded on low quality, so textures take a quarter of the memory; anisotropic
// filtering on high); the interface's draws its images as they are.
#pragma once
#include <map>
#include <string>

namespace tabby {
class Texture;
struct ModelImage;
}  // namespace tabby

namespace tabby::gl {

struct GpuTexture {
    unsigned id = 0;
    int width = 1, height = 1;
};

class TextureCache {
public:
    enum class Use { Interface, Scene };
    explicit TextureCache(std::string contentDir, Use use = Use::Interface)
        : contentDir_(std::move(contentDir)), use_(use) {}
    ~TextureCache();
    TextureCache(const TextureCache&) = delete;
    TextureCache& operator=(const TextureCache&) = delete;

    const GpuTexture& For(const Texture* t);
    const GpuTexture& For(const ModelImage* image);
    const GpuTexture& ByName(const std::string& textureAssetName);
    const GpuTexture& White();
    // Scene textures: drop `limit` mip levels from the top and filter with `anisotropy` (1: off).
    // A new limit lets the textures go; each is made again at its new size when next drawn.
    void ApplyQuality(int limit, float anisotropy);

private:
    GpuTexture Upload(const unsigned char* rgba, int w, int h);
    void Filter(const GpuTexture& g) const;
    std::string contentDir_;
    Use use_;
    int limit_ = 0;
    float anisotropy_ = 1;
    std::map<const Texture*, GpuTexture> byAsset_;
    std::map<const ModelImage*, GpuTexture> byImage_;
    GpuTexture white_;
};

}  // namespace tabby::gl
