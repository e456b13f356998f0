#include "engine/content/internal/content_json.h"

#include <cctype>
#include <cerrno>
#include <cmath>
#include <cstdlib>

namespace tabby {

namespace {

// What LocateProblem looks for.
enum class Problem { TooDeep, NumberOutOfRange };

// Walks the text as the parser reads it (strings, comments, brackets, numbers) and returns
// "line L, column C" of the first place with `problem`, or an empty text. Only run after a
// failure, to say where it is.
std::string LocateProblem(std::string_view text, Problem problem) {
    int line = 1, column = 0, depth = 0;
    auto at = [&] { return "line " + std::to_string(line) + ", column " + std::to_string(column); };
    for (size_t i = 0; i < text.size(); ++i) {
        const char c = text[i];
        if (c == '\n') {
            ++line;
            column = 0;
            continue;
        }
        ++column;
        if (c == '"') {  // a string: skip to its end, escapes included
            for (++i; i < text.size() && text[i] != '"' && text[i] != '\n'; ++i, ++column)
                if (text[i] == '\\' && i + 1 < text.size()) ++i, ++column;
            if (i < text.size() && text[i] == '\n')
                --i;  // an unclosed string: the line still counts
            else
                ++column;
        } else if (c == '/' && i + 1 < text.size() && text[i + 1] == '/') {
            while (i + 1 < text.size() && text[i + 1] != '\n') ++i;
        } else if (c == '/' && i + 1 < text.size() && text[i + 1] == '*') {
            for (i += 2, column += 1; i < text.size() && !(text[i] == '*' && i + 1 < text.size() && text[i + 1] == '/');
                 ++i) {
                if (text[i] == '\n') {
                    ++line;
                    column = 0;
                } else {
                    ++column;
                }
            }
            ++i, column += 2;
        } else if (c == '[' || c == '{') {
            if (++depth > kMaxContentJsonDepth && problem == Problem::TooDeep) return at();
        } else if (c == ']' || c == '}') {
            --depth;
        } else if (c == '-' || (c >= '0' && c <= '9')) {
            const std::string place = at();
            size_t end = i + 1;
            while (end < text.size() && (std::isdigit(static_cast<unsigned char>(text[end])) || text[end] == '.' ||
                                         text[end] == 'e' || text[end] == 'E' || text[end] == '+' || text[end] == '-'))
                ++end;
            if (problem == Problem::NumberOutOfRange) {
                const std::string token(text.substr(i, end - i));
                errno = 0;
                const double v = std::strtod(token.c_str(), nullptr);
                if (errno == ERANGE && std::isinf(v)) return place;
            }
            column += int(end - i - 1);
            i = end - 1;
        }
    }
    return {};
}

// "line L, column C: what", or just "what" when the place is unknown.
std::string Placed(const std::string& place, const std::string& what) {
    return place.empty() ? what : place + ": " + what;
}

}  // namespace

bool ParseContentJson(std::string_view text, Json& out, std::string& err) {
    if (text.size() > kMaxContentFileBytes) {
        err = "file is larger than " + std::to_string(kMaxContentFileBytes >> 20) + " MB";
        return false;
    }
    // Depth is checked before parsing, not with a parser callback: the callback form of the
    // parser takes time that grows with the square of a list's length.
    if (std::string place = LocateProblem(text, Problem::TooDeep); !place.empty()) {
        out = Json();
        err = Placed(place, "nesting deeper than " + std::to_string(kMaxContentJsonDepth) + " levels");
        return false;
    }
    try {
        out = Json::parse(text.begin(), text.end(), nullptr, /*allow_exceptions=*/true, /*ignore_comments=*/true);
    } catch (const Json::parse_error& e) {
        // "[json.exception.parse_error.101] parse error at line 3, column 5: ..." -> the part after the tag.
        std::string what = e.what();
        size_t at = what.find("] ");
        err = at == std::string::npos ? what : what.substr(at + 2);
        return false;
    } catch (const Json::out_of_range& e) {
        // A number too large for a double ("1e400"): the parser does not say where.
        std::string what = e.what();
        size_t at = what.find("] ");
        err = Placed(LocateProblem(text, Problem::NumberOutOfRange),
                     at == std::string::npos ? what : what.substr(at + 2));
        return false;
    } catch (const std::exception& e) {
        err = e.what();
        return false;
    }
    return true;
}

std::string DescribeJson(const Json& j) {
    switch (j.type()) {
        case Json::value_t::null:
            return "null";
        case Json::value_t::boolean:
            return j.get<bool>() ? "true" : "false";
        case Json::value_t::string:
            return "a string";
        case Json::value_t::number_integer:
        case Json::value_t::number_unsigned:
        case Json::value_t::number_float:
            return "a number";
        case Json::value_t::array:
            return "a list";
        case Json::value_t::object:
            return "an object";
        default:
            return j.type_name();
    }
}

}  // namespace tabby
