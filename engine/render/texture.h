// Texture asset: a named image, either loaded by the front end from `path` (relative to the
// content pack) or made in code with RGBA8 pixels.
#pragma once
#include <cstdint>
#include <string>
#include <vector>

#include "engine/core/asset.h"

namespace tabby {

class Texture : public Asset {
public:
    int width = 0;
    int height = 0;
    std::string path;  // image file in the content pack; empty for code-made textures
    // Optional pixel data, RGBA8, row by row from the bottom; width*height*4 bytes when set.
    std::vector<uint8_t> pixels;

    // Makes the texture a width x height image filled with `fill`.
    void Create(int w, int h, uint32_t fillRgba = 0xffffffffu);
    bool hasPixels() const { return !pixels.empty(); }

    TABBY_ASSET(Texture, Asset, FIELDS(width, height, path))
};

}  // namespace tabby
