#include "engine/core/localization.h"

namespace tabby {

void Localization::SetTables(std::vector<StringTable> tables) {
    tables_ = std::move(tables);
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

void Localization::Reset() {
    tables_.clear();
    language_ = 0;
    ++generation_;
}

}  // namespace tabby
