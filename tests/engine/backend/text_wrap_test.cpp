// Line breaks of interface text: Latin words stay whole and keep their spaces, Japanese may break
// between any two characters but never before a closing mark, and mixed text breaks where
// either script allows.
#include "engine/backend/internal/text_wrap.h"

#include <gtest/gtest.h>

namespace tabby::gl {
namespace {

std::string Joined(const std::vector<WrapPiece>& pieces) {
    std::string out;
    for (const auto& p : pieces) out += (p.afterSpace ? "_" : "|") + p.text;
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
    for (const Case& c : cases) EXPECT_EQ(Joined(WrapPieces(c.text)), c.pieces) << c.text;
}

}  // namespace
}  // namespace tabby::gl
