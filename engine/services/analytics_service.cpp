/*
 * Checks names against explicit ASCII ranges, so the result does not depend on the locale as
 * isalpha's would.
 */
#include "engine/services/analytics_service.h"

namespace tabby {

namespace {
bool IsAsciiLetter(char c) { return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z'); }
bool IsAsciiDigit(char c) { return c >= '0' && c <= '9'; }
}  // namespace

bool IsValidAnalyticsName(std::string_view name) {
    if (name.empty() || name.size() > kMaxAnalyticsNameLength) return false;
    // front() needs a non-empty name, so the length test comes first.
    if (!IsAsciiLetter(name.front())) return false;
    for (char c : name)
        if (!IsAsciiLetter(c) && !IsAsciiDigit(c) && c != '_') return false;
    return true;
}

}  // namespace tabby
