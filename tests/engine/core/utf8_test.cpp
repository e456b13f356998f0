// UTF-8 decoding for drawing and checking texts: well-formed sequences of every length, and
// each malformed byte as one replacement character.
#include "engine/core/utf8.h"

#include <gtest/gtest.h>

namespace tabby {
namespace {

TEST(Utf8, DecodesEveryLengthAndReplacesMalformedBytes) {
    struct Case {
        const char* text;
        std::vector<unsigned> codePoints;
        bool valid;
    };
    const Case cases[] = {
        {"Espa\xc3\xb1ol", {'E', 's', 'p', 'a', 0xF1, 'o', 'l'}, true},
        {"\xe2\x82\xac\xe7\x8c\xab", {0x20AC, 0x732B}, true},                 // euro sign, a CJK character
        {"\xf0\x9f\x90\xb1", {0x1F431}, true},                                // four bytes
        {"a\x80z", {'a', kReplacementCharacter, 'z'}, false},                 // stray continuation byte
        {"\xc3", {kReplacementCharacter}, false},                             // cut off
        {"\xc0\xaf", {kReplacementCharacter, kReplacementCharacter}, false},  // overlong '/'
        {"\xed\xa0\x80", {kReplacementCharacter, kReplacementCharacter, kReplacementCharacter}, false},  // surrogate
    };
    for (const auto& c : cases) {
        EXPECT_EQ(DecodeUtf8(c.text), c.codePoints) << c.text;
        EXPECT_EQ(IsValidUtf8(c.text), c.valid) << c.text;
    }
    for (unsigned cp : {0x41u, 0xE7u, 0x20ACu, 0x1F431u})
        EXPECT_EQ(DecodeUtf8(EncodeUtf8(cp)), std::vector<unsigned>{cp});
    EXPECT_EQ(CodePointLabel(0xF1), "U+00F1");
}

}  // namespace
}  // namespace tabby
