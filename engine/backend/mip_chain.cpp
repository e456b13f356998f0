/*
 * Halves RGBA images on the CPU by averaging 2x2 blocks of pixels, and counts the levels down to
 * 1x1.
 */
#include "engine/backend/internal/mip_chain.h"

#include <algorithm>

namespace tabby::gl {

MipLevel HalveLevel(const uint8_t* rgba, int width, int height) {
    MipLevel out;
    out.width = std::max(1, width / 2);
    out.height = std::max(1, height / 2);
    out.rgba.resize(size_t(out.width) * out.height * 4);
    for (int y = 0; y < out.height; ++y) {
        // A side of 1 has no second row, so the clamp reads the same row twice; of an odd side
        // such as 5, rows 0 to 3 are used and the last is left out.
        const int y0 = std::min(y * 2, height - 1), y1 = std::min(y * 2 + 1, height - 1);
        for (int x = 0; x < out.width; ++x) {
            const int x0 = std::min(x * 2, width - 1), x1 = std::min(x * 2 + 1, width - 1);
            const uint8_t* a = rgba + (size_t(y0) * width + x0) * 4;
            const uint8_t* b = rgba + (size_t(y0) * width + x1) * 4;
            const uint8_t* c = rgba + (size_t(y1) * width + x0) * 4;
            const uint8_t* d = rgba + (size_t(y1) * width + x1) * 4;
            uint8_t* o = &out.rgba[(size_t(y) * out.width + x) * 4];
            // Adding 2 rounds to the nearest: a sum of 6 gives 2, not 1.
            for (int k = 0; k < 4; ++k) o[k] = uint8_t((a[k] + b[k] + c[k] + d[k] + 2) / 4);
        }
    }
    return out;
}

// Follows the longer side as HalveLevel shrinks it: 5x3 goes 5, 2, 1, so 3 levels.
int MipLevelCount(int width, int height) {
    int levels = 1;
    for (int side = std::max(width, height); side > 1; side /= 2) ++levels;
    return levels;
}

}  // namespace tabby::gl
