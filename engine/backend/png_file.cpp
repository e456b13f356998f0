#include "engine/backend/internal/png_file.h"

#include <zlib.h>

#include <cstdlib>

namespace {
// The compressor stb's PNG writer calls for each image: zlib's fastest level, which is many times
// faster than stb's own and compresses better. The result is freed by stb with free().
unsigned char* ZlibFastest(const unsigned char* data, int size, int* outSize, int /*quality*/) {
    uLongf bound = compressBound(uLong(size));
    auto* out = static_cast<unsigned char*>(std::malloc(bound));
    if (!out) return nullptr;
    if (compress2(out, &bound, data, uLong(size), Z_BEST_SPEED) != Z_OK) {
        std::free(out);
        return nullptr;
    }
    *outSize = int(bound);
    return out;
}
}  // namespace

#define STBIW_ZLIB_COMPRESS ZlibFastest
#define STB_IMAGE_WRITE_IMPLEMENTATION
#define STB_IMAGE_WRITE_STATIC
#include <stb_image_write.h>

namespace tabby::gl {

bool WritePng(const std::string& path, int w, int h, const unsigned char* rgb, bool bottomUp) {
    if (w <= 0 || h <= 0 || !rgb) return false;
    stbi_flip_vertically_on_write(bottomUp ? 1 : 0);
    // Rows unfiltered: the game's flat colours compress as well as with a filter chosen per row,
    // and choosing one (trying all five on every row) was most of the writing time.
    stbi_write_force_png_filter = 0;
    return stbi_write_png(path.c_str(), w, h, 3, rgb, w * 3) != 0;
}

}  // namespace tabby::gl
