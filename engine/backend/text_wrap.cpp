#include "engine/backend/internal/text_wrap.h"

namespace tabby::gl {

namespace {
// Scripts written without spaces between words (Japanese kana and kanji, Chinese, full-width
// forms): a line may break between any two of their characters.
bool BreaksAnywhere(unsigned cp) {
    return (cp >= 0x2E80 && cp <= 0x9FFF) || (cp >= 0xF900 && cp <= 0xFAFF) || (cp >= 0xFF00 && cp <= 0xFFEF);
}
// Marks that never start a line (closing brackets, stops and commas, the long vowel).
bool NeverStartsALine(unsigned cp) {
    switch (cp) {
        case '!':
        case '?':
        case '.':
        case ',':
        case ')':
        case ':':
        case ';':
        case 0x3001:
        case 0x3002:
        case 0xFF01:
        case 0xFF1F:
        case 0xFF0C:
        case 0xFF0E:
        case 0x300D:
        case 0x300F:
        case 0xFF09:
        case 0x30FC:
        case 0x2026:
        case 0x30FB:
        case 0xFF5E:
            return true;
        default:
            return false;
    }
}
}  // namespace

void AppendWrapSpans(const std::vector<unsigned>& cps, size_t begin, size_t end, std::vector<WrapSpan>& out) {
    const size_t first = out.size();
    bool space = false;               // a space came since the last piece
    bool lastBreaksAnywhere = false;  // a line may break after the last character
    for (size_t i = begin; i < end; ++i) {
        const unsigned cp = cps[i];
        if (cp == ' ') {
            space = true;
            continue;
        }
        const bool alone = BreaksAnywhere(cp) && !NeverStartsALine(cp);
        const bool joins = !space && out.size() > first && (NeverStartsALine(cp) || (!alone && !lastBreaksAnywhere));
        if (joins)
            out.back().end = uint32_t(i + 1);
        else
            out.push_back(WrapSpan{uint32_t(i), uint32_t(i + 1), space});
        lastBreaksAnywhere = BreaksAnywhere(cp);
        space = false;
    }
}

}  // namespace tabby::gl
