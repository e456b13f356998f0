/*
 * Checks the size in an image's header before decoding the pixels with stb_image, then copies the
 * result into a vector.
 */
#include "engine/model/image_decode.h"

#include <climits>
#include <cstring>

#define STB_IMAGE_IMPLEMENTATION
#define STBI_ONLY_PNG
#define STBI_ONLY_JPEG
#define STBI_ONLY_BMP
#include <stb_image.h>

namespace tabby {

bool DecodeImage(const uint8_t* bytes, size_t size, DecodedImage& out, std::string& error) {
    out = DecodedImage{};
    if (!bytes || size == 0) {
        error = "no image data";
        return false;
    }
    // stb_image takes the length as an int, so a larger size would not survive the cast.
    if (size > size_t(INT_MAX)) {
        error = "image data is too large";
        return false;
    }
    int w = 0, h = 0, n = 0;
    // This reads only the header, so an oversized image is refused before memory for its pixels is
    // allocated.
    if (!stbi_info_from_memory(bytes, int(size), &w, &h, &n)) {
        error = std::string("not a readable image (") + stbi_failure_reason() + ")";
        return false;
    }
    if (w <= 0 || h <= 0 || w > kMaxImageSide || h > kMaxImageSide) {
        error = "image is " + std::to_string(w) + " x " + std::to_string(h) + " pixels; at most " +
                std::to_string(kMaxImageSide) + " on a side";
        return false;
    }
    // Rows from the bottom; the setting is per thread, so other decoders are not affected.
    stbi_set_flip_vertically_on_load_thread(1);
    // The 4 asks for RGBA whatever the file holds; n still receives the file's own channel count.
    unsigned char* data = stbi_load_from_memory(bytes, int(size), &w, &h, &n, 4);
    if (!data) {
        error = std::string("image does not decode (") + stbi_failure_reason() + ")";
        return false;
    }
    out.width = w;
    out.height = h;
    // Widened before multiplying; the largest image takes 4096 * 4096 * 4 = 67108864 bytes.
    out.rgba.assign(data, data + size_t(w) * size_t(h) * 4);
    stbi_image_free(data);
    return true;
}

}  // namespace tabby
