// Where a line of interface text may break: at spaces, and between the characters of scripts
// written without spaces (Japanese), never before a closing mark such as 。 or 」.
#pragma once
#include <cstddef>
#include <cstdint>
#include <vector>

namespace tabby::gl {

// A piece a line is made of, as the code points [begin, end) of a decoded text.
struct WrapSpan {
    uint32_t begin, end;
    bool afterSpace;  // a space came before it (kept when the piece joins the line)
};

// The pieces of one paragraph (the code points [begin, end) of `cps`, no newlines), appended to
// `out`. Nothing is allocated once `out` has grown to the text's size.
void AppendWrapSpans(const std::vector<unsigned>& cps, size_t begin, size_t end, std::vector<WrapSpan>& out);

}  // namespace tabby::gl
