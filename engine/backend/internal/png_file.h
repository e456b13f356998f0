// Writes pictures of the window as PNG files: rows unfiltered, compressed by zlib at its fastest
// setting, so a screenshot takes a few milliseconds (the picture is the same, and the file smaller
// than stb's own compressor made it).
#pragma once
#include <string>

namespace tabby::gl {

// Writes `w` x `h` RGB pixels (3 bytes each, rows packed) to `path`; `bottomUp` when the first
// row is the picture's bottom (as glReadPixels returns it). False when the file cannot be written.
bool WritePng(const std::string& path, int w, int h, const unsigned char* rgb, bool bottomUp);

}  // namespace tabby::gl
