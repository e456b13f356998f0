/*
 * Looks up texts by id in the current language's table, then in the first table, and fills
 * numbered placeholders. The first table also counts as the English one: SetTables builds from it
 * the map from text back to id that Translate relies on. A change of tables or language raises
 * generation_, so callers can tell that texts they hold are stale.
 */
#include "engine/core/localization.h"

namespace tabby {

void Localization::SetTables(std::vector<StringTable> tables) {
    tables_ = std::move(tables);
    idOfEnglish_.clear();
    if (!tables_.empty())
        for (const auto& [id, english] : tables_.front().texts) idOfEnglish_.emplace(english, id);
    // An index accepted before the tables were loaded may turn out too large; it falls back to the
    // first table.
    if (language_ >= int(tables_.size())) language_ = 0;
    ++generation_;
}

bool Localization::SetLanguage(int i) {
    // Before the tables load (start-up applies the stored choice first) any index is kept.
    if (i < 0 || (!tables_.empty() && i >= int(tables_.size()))) return false;
    if (i != language_) {
        language_ = i;
        ++generation_;
    }
    return true;
}

// The result points into the tables, so it must not be kept past SetTables or Reset.
const std::string* Localization::Find(const std::string& id) {
    if (tables_.empty()) return nullptr;
    const auto& current = tables_[size_t(language_)].texts;
    if (auto it = current.find(id); it != current.end()) return &it->second;
    const auto& first = tables_.front().texts;
    if (auto it = first.find(id); it != first.end()) return &it->second;
    return nullptr;
}

std::string Localization::Get(const std::string& id) {
    const std::string* t = Find(id);
    return t ? *t : "[" + id + "]";
}

const std::string* Localization::IdOf(const std::string& english) {
    auto it = idOfEnglish_.find(english);
    return it == idOfEnglish_.end() ? nullptr : &it->second;
}

std::string Localization::Translate(const std::string& english) {
    const std::string* id = IdOf(english);
    // Text that is not in the first table comes back unchanged.
    const std::string* t = id ? Find(*id) : nullptr;
    return t ? *t : english;
}

std::string Localization::Format(const std::string& id, const std::vector<std::string>& args) {
    const std::string pattern = Get(id);
    std::string out;
    out.reserve(pattern.size() + 16);
    for (size_t i = 0; i < pattern.size(); ++i) {
        if (pattern[i] == '{') {
            size_t close = pattern.find('}', i + 1);
            // Allows one or two digits: for "{12}" close - i is 3. This also keeps std::stoul from
            // overflowing. Empty or longer braces, other characters and an index beyond args are
            // copied as plain text.
            if (close != std::string::npos && close > i + 1 && close - i <= 3) {
                const std::string digits = pattern.substr(i + 1, close - i - 1);
                if (digits.find_first_not_of("0123456789") == std::string::npos) {
                    const size_t n = std::stoul(digits);
                    if (n < args.size()) {
                        out += args[n];
                        // Resumes after the brace, so braces inside an inserted argument are not
                        // expanded.
                        i = close;
                        continue;
                    }
                }
            }
        }
        out += pattern[i];
    }
    return out;
}

void Localization::Reset() {
    idOfEnglish_.clear();
    tables_.clear();
    language_ = 0;
    ++generation_;
}

}  // namespace tabby
