#include "engine/backend/font_face.h"

#include <fcntl.h>
#include <sys/mman.h>
#include <sys/stat.h>
#include <unistd.h>

#include <mutex>

#define STB_TRUETYPE_IMPLEMENTATION
#include <stb_truetype.h>

#include "engine/core/log.h"

namespace tabby {

struct FontFace::Impl {
    // The file mapped read-only: only the tables and glyphs looked up become resident, which
    // matters for the large fallback font of which a few characters are drawn.
    void* map = nullptr;
    size_t size = 0;
    stbtt_fontinfo info{};
    bool ok = false;

    void Unmap() {
        if (map) munmap(map, size);
        map = nullptr;
        size = 0;
        ok = false;
    }
    ~Impl() { Unmap(); }
};

FontFace::FontFace() : impl_(std::make_unique<Impl>()) {}
FontFace::~FontFace() = default;

bool FontFace::Load(const std::string& path, std::string& error) {
    impl_->Unmap();
    const int fd = open(path.c_str(), O_RDONLY | O_CLOEXEC);
    struct stat st {};
    if (fd >= 0 && fstat(fd, &st) == 0 && st.st_size > 0) {
        void* m = mmap(nullptr, size_t(st.st_size), PROT_READ, MAP_PRIVATE, fd, 0);
        if (m != MAP_FAILED) {
            impl_->map = m;
            impl_->size = size_t(st.st_size);
        }
    }
    if (fd >= 0) close(fd);
    if (!impl_->map) {
        error = "font " + path + " cannot be read";
        return false;
    }
    const auto* data = static_cast<const unsigned char*>(impl_->map);
    // A file shorter than a font's header is not a font (and would be read past its end).
    const int offset = impl_->size >= 12 ? stbtt_GetFontOffsetForIndex(data, 0) : -1;
    if (offset < 0 || !stbtt_InitFont(&impl_->info, data, offset)) {
        impl_->Unmap();
        error = "font " + path + " is not a TrueType font";
        return false;
    }
    impl_->ok = true;
    return true;
}

bool FontFace::loaded() const { return impl_->ok; }

bool FontFace::HasGlyph(unsigned cp) const {
    if (!impl_->ok || cp < 0x20 || (cp >= 0x7F && cp < 0xA0)) return false;
    return stbtt_FindGlyphIndex(&impl_->info, int(cp)) != 0;
}

float FontFace::ScaleForPixelHeight(float pixels) const {
    return impl_->ok ? stbtt_ScaleForPixelHeight(&impl_->info, pixels) : 0;
}

void FontFace::LineMetrics(float scale, float& ascent, float& lineHeight) const {
    int asc = 0, desc = 0, gap = 0;
    if (impl_->ok) stbtt_GetFontVMetrics(&impl_->info, &asc, &desc, &gap);
    ascent = asc * scale;
    lineHeight = (asc - desc + gap) * scale;
}

void FontFace::Rasterize(unsigned cp, float scale, GlyphBitmap& out) const {
    out = GlyphBitmap{};
    if (!impl_->ok) return;
    const int glyph = stbtt_FindGlyphIndex(&impl_->info, int(cp));
    int advance = 0, lsb = 0;
    stbtt_GetGlyphHMetrics(&impl_->info, glyph, &advance, &lsb);
    out.advance = advance * scale;
    int x0 = 0, y0 = 0, x1 = 0, y1 = 0;
    stbtt_GetGlyphBitmapBox(&impl_->info, glyph, scale, scale, &x0, &y0, &x1, &y1);
    out.xoff = x0;
    out.yoff = y0;
    out.width = x1 - x0;
    out.height = y1 - y0;
    if (out.width <= 0 || out.height <= 0) {
        out.width = out.height = 0;
        return;
    }
    out.coverage.assign(size_t(out.width) * out.height, 0);
    stbtt_MakeGlyphBitmap(&impl_->info, out.coverage.data(), out.width, out.height, out.width, scale, scale, glyph);
}

namespace {
// Loads `face` from `path` the first time either font is asked for; `report` says why it failed.
const FontFace* LoadFontFaceOnce(std::once_flag& once, FontFace& face, const char* path,
                                 void (*report)(std::string_view)) {
    std::call_once(once, [&] {
        std::string error;
        if (!face.Load(path, error)) report(error);
    });
    return face.loaded() ? &face : nullptr;
}
}  // namespace

const FontFace* FontFace::Default() {
    static std::once_flag once;
    static FontFace face;
    return LoadFontFaceOnce(once, face, kDefaultFontPath, LogError);
}

// The fallback is optional (the pack's texts may not need it), so a missing one only warns.
const FontFace* FontFace::Fallback() {
    static std::once_flag once;
    static FontFace face;
    return LoadFontFaceOnce(once, face, kFallbackFontPath, LogWarning);
}

}  // namespace tabby
