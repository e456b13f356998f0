#include "engine/content/internal/content_json.h"

namespace tabby {

bool ParseContentJson(std::string_view text, Json& out, std::string& err) {
    if (text.size() > kMaxContentFileBytes) {
        err = "file is larger than " + std::to_string(kMaxContentFileBytes >> 20) + " MB";
        return false;
    }
    bool tooDeep = false;
    Json::parser_callback_t guard = [&tooDeep](int depth, Json::parse_event_t, Json&) {
        if (depth > kMaxContentJsonDepth) tooDeep = true;
        return !tooDeep;
    };
    try {
        out = Json::parse(text.begin(), text.end(), guard, /*allow_exceptions=*/true, /*ignore_comments=*/true);
    } catch (const Json::parse_error& e) {
        // "[json.exception.parse_error.101] parse error at line 3, column 5: ..." -> the part after the tag.
        std::string what = e.what();
        size_t at = what.find("] ");
        err = at == std::string::npos ? what : what.substr(at + 2);
        return false;
    } catch (const std::exception& e) {
        err = e.what();
        return false;
    }
    if (tooDeep) {
        out = Json();
        err = "nesting deeper than " + std::to_string(kMaxContentJsonDepth) + " levels";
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
