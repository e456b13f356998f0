// Reading the JSON of content files: comments allowed (// and /* */), nesting and size
// bounded, and errors that say the line and column.
#pragma once
#include <nlohmann/json.hpp>
#include <string>
#include <string_view>

#include "engine/core/reflect.h"

namespace tabby {

// Deeper nesting than this is refused (hand-written content never comes close).
constexpr int kMaxContentJsonDepth = 200;
// Larger files are refused.
constexpr size_t kMaxContentFileBytes = 32u << 20;

// Parses `text`. False with `err` ("line L, column C: what") on malformed or too deep input.
bool ParseContentJson(std::string_view text, Json& out, std::string& err);

// A short description of a json value for error messages ("a string", "the number 3").
std::string DescribeJson(const Json& j);

}  // namespace tabby
