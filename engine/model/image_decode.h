// Image decoding for the engine: PNG, JPEG and BMP held in memory, to RGBA8 with rows from the
// bottom (the engine's texture convention). One place decodes images, for model files and for
// the textures of the content pack.
#pragma once
#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

namespace tabby {

// Images wider or taller than this are refused (a damaged header can claim any size).
constexpr int kMaxImageSide = 4096;

struct DecodedImage {
    int width = 0;
    int height = 0;
    std::vector<uint8_t> rgba;  // width * height * 4, rows from the bottom
};

// Decodes `size` bytes. False with a reason in `error` when the data is not an image this
// build reads, is damaged, or is too large.
bool DecodeImage(const uint8_t* bytes, size_t size, DecodedImage& out, std::string& error);

}  // namespace tabby
