// UTF-8: texts of the game are UTF-8 throughout. Decoding to code points for drawing and for
// the content checker's font coverage.
#pragma once
#include <string>
#include <vector>

namespace tabby {

// The code points of `s`; each byte that does not start a well-formed sequence (a stray
// continuation byte, a cut-off or overlong sequence, a surrogate, a value past U+10FFFF)
// becomes U+FFFD.
std::vector<unsigned> DecodeUtf8(const std::string& s);
// Appends the code points to `out` (no allocation once it has grown).
void DecodeUtf8(const std::string& s, std::vector<unsigned>& out);
// Whether every byte of `s` belongs to a well-formed sequence.
bool IsValidUtf8(const std::string& s);
// The UTF-8 bytes of one code point.
std::string EncodeUtf8(unsigned codePoint);
// "U+00F1": how messages name a code point.
std::string CodePointLabel(unsigned codePoint);

constexpr unsigned kReplacementCharacter = 0xFFFD;

}  // namespace tabby
