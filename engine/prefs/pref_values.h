// PrefValues: the in-memory table of typed preference values behind every store.
// Setters report whether the stored value changed, so durable stores write only real changes.
// Floats compare by bit pattern: 0.0f and -0.0f differ, a NaN equals the same NaN.
#pragma once
#include <cstdint>
#include <string>
#include <unordered_map>
#include <variant>

namespace tabby {

class PrefValues {
public:
    // Alternative index is the stored type: 0 int, 1 float, 2 string.
    using Value = std::variant<std::int32_t, float, std::string>;
    using Map = std::unordered_map<std::string, Value>;

    int GetInt(const std::string& key, int def) const;
    float GetFloat(const std::string& key, float def) const;
    std::string GetString(const std::string& key, const std::string& def) const;

    // Each returns true when the key's type or value changed.
    bool SetInt(const std::string& key, int value);
    bool SetFloat(const std::string& key, float value);
    bool SetString(const std::string& key, const std::string& value);
    // Stores a value as loaded from disk (replacing any other).
    void Put(std::string key, Value value);

    bool Has(const std::string& key) const { return map_.count(key) != 0; }
    // The value of `key`, or nullptr when absent.
    const Value* Find(const std::string& key) const;
    // Returns true when the key was present.
    bool Erase(const std::string& key);
    // Returns true when anything was removed.
    bool Clear();

    const Map& All() const { return map_; }

private:
    Map map_;
};

}  // namespace tabby
