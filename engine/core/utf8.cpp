/*
 * Converts between UTF-8 bytes and code points. One strict decoder serves both DecodeUtf8, which
 * replaces a bad byte and goes on, and IsValidUtf8, which stops there. EncodeUtf8 picks the length
 * by range alone, so keeping out surrogates and values past U+10FFFF is up to its caller.
 */
#include "engine/core/utf8.h"

#include <cstdio>

namespace tabby {

namespace {

// Decodes the sequence at `i`; returns its length (0 when malformed) and the code point.
size_t DecodeOne(const std::string& s, size_t i, unsigned& cp) {
    const auto byte = [&](size_t k) { return static_cast<unsigned char>(s[k]); };
    const unsigned c = byte(i);
    if (c < 0x80) {
        cp = c;
        return 1;
    }
    size_t n = 0;
    // The smallest value that needs n bytes; a result below it is an overlong form. C3 B1 gives 3,
    // then 3 << 6 | 0x31 = 0xF1, which passes the minimum of 0x80.
    unsigned min = 0;
    if ((c & 0xE0) == 0xC0) {
        n = 2, cp = c & 0x1F, min = 0x80;
    } else if ((c & 0xF0) == 0xE0) {
        n = 3, cp = c & 0x0F, min = 0x800;
    } else if ((c & 0xF8) == 0xF0) {
        n = 4, cp = c & 0x07, min = 0x10000;
    } else {
        return 0;
    }
    // Checked before the loop, which reads up to byte i + n - 1.
    if (i + n > s.size()) return 0;
    for (size_t k = 1; k < n; ++k) {
        if ((byte(i + k) & 0xC0) != 0x80) return 0;
        cp = (cp << 6) | (byte(i + k) & 0x3F);
    }
    if (cp < min || cp > 0x10FFFF || (cp >= 0xD800 && cp <= 0xDFFF)) return 0;
    return n;
}

}  // namespace

void DecodeUtf8(const std::string& s, std::vector<unsigned>& out) {
    for (size_t i = 0; i < s.size();) {
        unsigned cp = 0;
        const size_t n = DecodeOne(s, i, cp);
        out.push_back(n ? cp : kReplacementCharacter);
        // Only one byte is skipped after a malformed start, so a good character right behind it is
        // still found.
        i += n ? n : 1;
    }
}

std::vector<unsigned> DecodeUtf8(const std::string& s) {
    std::vector<unsigned> out;
    DecodeUtf8(s, out);
    return out;
}

bool IsValidUtf8(const std::string& s) {
    for (size_t i = 0; i < s.size();) {
        unsigned cp = 0;
        const size_t n = DecodeOne(s, i, cp);
        if (!n) return false;
        i += n;
    }
    return true;
}

std::string EncodeUtf8(unsigned cp) {
    std::string out;
    if (cp < 0x80) {
        out += char(cp);
    } else if (cp < 0x800) {
        out += char(0xC0 | (cp >> 6));
        out += char(0x80 | (cp & 0x3F));
    } else if (cp < 0x10000) {
        out += char(0xE0 | (cp >> 12));
        out += char(0x80 | ((cp >> 6) & 0x3F));
        out += char(0x80 | (cp & 0x3F));
    } else {
        out += char(0xF0 | (cp >> 18));
        out += char(0x80 | ((cp >> 12) & 0x3F));
        out += char(0x80 | ((cp >> 6) & 0x3F));
        out += char(0x80 | (cp & 0x3F));
    }
    return out;
}

std::string CodePointLabel(unsigned cp) {
    char b[16];
    std::snprintf(b, sizeof b, "U+%04X", cp);
    return b;
}

}  // namespace tabby
