/*
 * Turns script words into typed json values, compares them loosely and prints them. Both number
 * parsers must consume the whole string, so a word with trailing characters falls through to the
 * next interpretation and at last to text. Their outputs count only when they return true.
 */
#include "app/script_values.h"

#include <charconv>
#include <cmath>

namespace tabby::app {

bool ParseInt(const std::string& s, long long& out) {
    auto r = std::from_chars(s.data(), s.data() + s.size(), out);
    return !s.empty() && r.ec == std::errc() && r.ptr == s.data() + s.size();
}

bool ParseNumber(const std::string& s, double& out) {
    if (s.empty()) return false;
    auto r = std::from_chars(s.data(), s.data() + s.size(), out);
    // from_chars also accepts "inf" and "nan"; the finite check leaves those words as text.
    return r.ec == std::errc() && r.ptr == s.data() + s.size() && std::isfinite(out);
}

Json WordToJson(const ScriptToken& w) {
    if (w.quoted) return w.text;
    if (w.text == "true") return true;
    if (w.text == "false") return false;
    if (w.text == "null" || w.text == "none") return nullptr;
    long long i = 0;
    // Integers go first to stay exact; one too large for long long becomes a double.
    if (ParseInt(w.text, i)) return i;
    double d = 0;
    if (ParseNumber(w.text, d)) return d;
    if (!w.text.empty() && (w.text[0] == '[' || w.text[0] == '{')) {
        Json j = Json::parse(w.text, nullptr, /*allow_exceptions=*/false);
        if (!j.is_discarded()) return j;
    }
    return w.text;
}

bool JsonMatches(const Json& actual, const Json& expected) {
    if (actual.is_number() && expected.is_number()) {
        double a = actual.get<double>(), e = expected.get<double>();
        // The tolerance scales with the expected value: 0.0001 up to 1, but 2 for 20000.
        return std::fabs(a - e) <= 1e-4 * std::max(1.0, std::fabs(e));
    }
    if (actual.is_boolean() && expected.is_number_integer())
        return actual.get<bool>() == (expected.get<long long>() != 0);
    if (actual.is_array() && expected.is_array()) {
        if (actual.size() != expected.size()) return false;
        for (size_t i = 0; i < actual.size(); ++i)
            if (!JsonMatches(actual[i], expected[i])) return false;
        return true;
    }
    return actual == expected;
}

// Invalid UTF-8 is replaced, where dump would otherwise throw.
std::string ShowJson(const Json& j) { return j.dump(-1, ' ', false, Json::error_handler_t::replace); }

// "+1h30m" adds 3600 and 1800 to give 5400. On false, seconds may hold a partial sum.
bool ParseDuration(const std::string& s, int64_t& seconds) {
    if (s.size() < 3 || s[0] != '+') return false;
    seconds = 0;
    size_t i = 1;
    while (i < s.size()) {
        size_t j = i;
        while (j < s.size() && s[j] >= '0' && s[j] <= '9') ++j;
        // Rejects a unit without digits and digits without a unit.
        if (j == i || j >= s.size()) return false;
        long long n = 0;
        // The cap keeps n * 86400 well inside 64 bits.
        if (!ParseInt(s.substr(i, j - i), n) || n > 100000000) return false;
        switch (s[j]) {
            case 'd':
                seconds += n * 86400;
                break;
            case 'h':
                seconds += n * 3600;
                break;
            case 'm':
                seconds += n * 60;
                break;
            case 's':
                seconds += n;
                break;
            default:
                return false;
        }
        i = j + 1;
    }
    return true;
}

}  // namespace tabby::app
