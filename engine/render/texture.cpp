/*
 * Fills code-made textures with one RGBA8 colour; a negative side becomes 0, leaving no pixels.
 */
#include "engine/render/texture.h"

namespace tabby {

void Texture::Create(int w, int h, uint32_t fillRgba) {
    width = w < 0 ? 0 : w;
    height = h < 0 ? 0 : h;
    pixels.assign(size_t(width) * size_t(height) * 4, 0);
    for (size_t i = 0; i < pixels.size(); i += 4) {
        // Red is the top byte: 0xFF800040 gives 255, 128, 0, 64.
        pixels[i] = uint8_t(fillRgba >> 24);
        pixels[i + 1] = uint8_t(fillRgba >> 16);
        pixels[i + 2] = uint8_t(fillRgba >> 8);
        pixels[i + 3] = uint8_t(fillRgba);
    }
}

}  // namespace tabby
