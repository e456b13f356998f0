/*
 * Keeps typed values in one hash map and tells callers whether a setter really changed something.
 * The getters go through Find and treat a missing key and a value of another type alike. The typed
 * setters look the key up once, then insert, overwrite in place or switch the type, while Put
 * stores without comparing.
 */
#include "engine/prefs/pref_values.h"

#include <bit>

namespace tabby {

// The pointer leads into the map: it survives the insertion of other keys, but not the erasure of
// this key or a Clear.
const PrefValues::Value* PrefValues::Find(const std::string& key) const {
    auto it = map_.find(key);
    return it == map_.end() ? nullptr : &it->second;
}

int PrefValues::GetInt(const std::string& key, int def) const {
    const Value* v = Find(key);
    // Nothing is converted: a key holding the float 3.0f yields `def` here, not 3.
    const std::int32_t* i = v ? std::get_if<std::int32_t>(v) : nullptr;
    return i ? *i : def;
}

float PrefValues::GetFloat(const std::string& key, float def) const {
    const Value* v = Find(key);
    const float* f = v ? std::get_if<float>(v) : nullptr;
    return f ? *f : def;
}

std::string PrefValues::GetString(const std::string& key, const std::string& def) const {
    const Value* v = Find(key);
    const std::string* s = v ? std::get_if<std::string>(v) : nullptr;
    return s ? *s : def;
}

bool PrefValues::SetInt(const std::string& key, int value) {
    auto it = map_.find(key);
    if (it == map_.end()) {
        map_.emplace(key, std::int32_t(value));
        return true;
    }
    if (auto* i = std::get_if<std::int32_t>(&it->second)) {
        if (*i == value) return false;
        *i = value;
        return true;
    }
    // The key held another type, which counts as a change even when the numbers match, as from
    // 3.0f to 3.
    it->second = std::int32_t(value);
    return true;
}

bool PrefValues::SetFloat(const std::string& key, float value) {
    auto it = map_.find(key);
    if (it == map_.end()) {
        map_.emplace(key, value);
        return true;
    }
    if (auto* f = std::get_if<float>(&it->second)) {
        // With a plain ==, a NaN would count as changed on each call, and a change from 0.0f to
        // -0.0f would be missed.
        if (std::bit_cast<std::uint32_t>(*f) == std::bit_cast<std::uint32_t>(value)) return false;
        *f = value;
        return true;
    }
    it->second = value;
    return true;
}

bool PrefValues::SetString(const std::string& key, const std::string& value) {
    auto it = map_.find(key);
    if (it == map_.end()) {
        map_.emplace(key, value);
        return true;
    }
    if (auto* s = std::get_if<std::string>(&it->second)) {
        if (*s == value) return false;
        *s = value;  // reuses the string's buffer when it is large enough
        return true;
    }
    it->second = value;
    return true;
}

void PrefValues::Put(std::string key, Value value) { map_.insert_or_assign(std::move(key), std::move(value)); }

bool PrefValues::Erase(const std::string& key) { return map_.erase(key) != 0; }

bool PrefValues::Clear() {
    bool any = !map_.empty();
    map_.clear();
    return any;
}

}  // namespace tabby
