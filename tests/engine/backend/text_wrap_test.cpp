// Line breaks of interface text: Latin words stay whole and keep their spaces, Japanese may break
// between any two characters but never before a closing mark, and mixed text breaks where
// either script allows.
#include "engine/backend/internal/text_wrap.h"

#include <gtest/gtest.h>

#include "engine/core/utf8.h"

namespace tabby::gl {
namespace {

// The pieces of `text`, each after "_" (a space came before it) or "|" (none did).
std::string Joined(const std::string& text) {
    const std::vector<unsigned> cps = DecodeUtf8(text);
    std::vector<WrapSpan> spans;
    AppendWrapSpans(cps, 0, cps.size(), spans);
    std::string out;
    for (const WrapSpan& s : spans) {
        out += s.afterSpace ? "_" : "|";
        for (uint32_t i = s.begin; i < s.end; ++i) out += EncodeUtf8(cps[i]);
    }
    return out;
}

TEST(TextWrap, PiecesBreakAtSpacesAndBetweenJapaneseCharactersButNotBeforeClosingMarks) {
    struct Case {
        const char* text;
        const char* pieces;  // "_" a piece after a space, "|" one joined without a space
    } cases[] = {
        {"Level Complete!", "|Level_Complete!"},
        {"  two  spaces ", "_two_spaces"},
        {"ねこだ。", "|ね|こ|だ。"},
        {"「はい」と言う", "|「|は|い」|と|言|う"},
        {"コイン100枚", "|コ|イ|ン|100|枚"},
        {"Tabby タウン!", "|Tabby_タ|ウ|ン!"},
        {"ゲーム", "|ゲー|ム"},
        {"", ""},
    };
    for (const Case& c : cases) EXPECT_EQ(Joined(c.text), c.pieces) << c.text;
}

}  // namespace
}  // namespace tabby::gl
