// Where a line of interface text may break: at spaces, and between the characters of scripts
// written without spaces (Japanese), never before a closing mark such as 。 or 」.
#pragma once
#include <string>
#include <vector>

namespace tabby::gl {

struct WrapPiece {
    std::string text;
    bool afterSpace;  // a space came before it (kept when the piece joins the line)
};

// `para` (one paragraph, no newlines) cut into the pieces a line is made of.
std::vector<WrapPiece> WrapPieces(const std::string& para);

}  // namespace tabby::gl
