// MemoryPrefStore: a PrefStore that lives in memory only (tests, and the fallback when no
// durable store can be opened). Nothing survives the process.
#pragma once
#include "engine/prefs/pref_store.h"
#include "engine/prefs/pref_values.h"

namespace tabby {

class MemoryPrefStore final : public PrefStore {
public:
    int GetInt(const std::string& key, int def = 0) const override { return values_.GetInt(key, def); }
    float GetFloat(const std::string& key, float def = 0) const override { return values_.GetFloat(key, def); }
    std::string GetString(const std::string& key, const std::string& def = "") const override {
        return values_.GetString(key, def);
    }
    void SetInt(const std::string& key, int value) override { values_.SetInt(key, value); }
    void SetFloat(const std::string& key, float value) override { values_.SetFloat(key, value); }
    void SetString(const std::string& key, const std::string& value) override { values_.SetString(key, value); }
    bool HasKey(const std::string& key) const override { return values_.Has(key); }
    void DeleteKey(const std::string& key) override { values_.Erase(key); }
    void DeleteAll() override { values_.Clear(); }

private:
    PrefValues values_;
};

}  // namespace tabby
