// Bounds-checked reads of the lists content sets on customization components: an index outside
// the list reads as none (or is clamped) with an error line, never out of range.
#pragma once
#include <string>
#include <vector>

#include "engine/core/log.h"

namespace tabby::game {

// Entry `i` of `list`, or null with an error line naming `what` when `i` lies outside it.
template <class T>
auto* EntryOf(const std::vector<T>& list, int i, const std::string& what) {
    if (i < 0 || i >= int(list.size())) {
        LogError(what + ": no entry " + std::to_string(i) + " (the list has " + std::to_string(list.size()) + ")");
        return decltype(list[0].get())(nullptr);
    }
    return list[size_t(i)].get();
}

// `i` kept within a list of `n` entries (0 for an empty list), with an error line naming `what`
// when it was outside.
inline int ClampIndex(int i, int n, const std::string& what) {
    if (i >= 0 && i < n) return i;
    const int clamped = n <= 0 ? 0 : (i < 0 ? 0 : n - 1);
    LogError(what + ": " + std::to_string(i) + " is outside the list of " + std::to_string(n) + "; using " +
             std::to_string(clamped));
    return clamped;
}

}  // namespace tabby::game
