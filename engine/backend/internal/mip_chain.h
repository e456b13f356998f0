// The mip levels of an RGBA8 image made on the CPU with a 2 x 2 box filter (an odd side's last
// row or column is left out, a side of 1 stays 1). The scene's textures are uploaded from it, so a quality level that
// drops the top levels uploads the smaller ones only, and the driver is never asked to make mipmaps (on a software
// renderer that compiles and runs a drawing pass per texture).
#pragma once
#include <cstdint>
#include <vector>

namespace tabby::gl {

struct MipLevel {
    int width = 0, height = 0;
    std::vector<uint8_t> rgba;  // width * height * 4
};

// The half-size level below a w x h level: each texel the rounded average of 2 x 2 texels.
MipLevel HalveLevel(const uint8_t* rgba, int width, int height);

// How many levels a w x h image has down to 1 x 1.
int MipLevelCount(int width, int height);

}  // namespace tabby::gl
