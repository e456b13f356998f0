// Content check of a story level's `languages` record (level_model's `lan`): the record carries
// its objectives in the four languages, which must say what the string tables say (the player
// is shown the tables' texts), so a stale or half-filled record is reported.
#include <string>
#include <vector>

#include "engine/content/content_checks.h"
#include "engine/core/localization.h"
#include "game/level/level_model.h"

namespace tabby::game {
namespace {

struct RecordLanguage {
    const char* code;    // string table
    const char* prefix;  // the record's field names: PREFIX_obj, PREFIX_sec
    const std::string languages::*obj;
    const std::vector<std::string> languages::*sec;
};

const RecordLanguage kRecordLanguages[] = {
    {"ja", "jap", &languages::jap_obj, &languages::jap_sec},
    {"id", "ind", &languages::ind_obj, &languages::ind_sec},
    {"fil", "fil", &languages::fil_obj, &languages::fil_sec},
};

const StringTable* TableOf(const char* code) {
    for (const StringTable& t : Localization::tables())
        if (t.code == code) return &t;
    return nullptr;
}

// `shown` is the record's text in one language of the English `english`.
void RequireSameAsTable(ContentCheckContext& ctx, const StringTable& table, const std::string& english,
                        const std::string& shown, const std::string& field) {
    const std::string* id = Localization::IdOf(english);
    if (!id) return;  // reported by RequireTranslated
    auto it = table.texts.find(*id);
    if (it == table.texts.end() || it->second == shown) return;
    ctx.Error("lan." + field + " is '" + shown + "' but the " + table.code + " string table says '" + it->second +
              "' for '" + english + "' (rebuild the level with its generator)");
}

const ContentCheckRegistration lanCheck("level_model", [](const Component& c, ContentCheckContext& ctx) {
    const languages& lan = static_cast<const level_model&>(c).lan;
    if (lan.english_obj.empty() && lan.english_sec.empty()) return;  // a level without the record
    ctx.RequireTranslated("lan", "english_obj");
    ctx.RequireTranslated("lan", "english_sec");
    for (const RecordLanguage& l : kRecordLanguages) {
        const std::string prefix = l.prefix;
        const std::vector<std::string>& sec = lan.*l.sec;
        if (sec.size() != lan.english_sec.size())
            ctx.Error("lan." + prefix + "_sec has " + std::to_string(sec.size()) + " texts but english_sec has " +
                      std::to_string(lan.english_sec.size()));
        const StringTable* table = TableOf(l.code);
        if (!table) continue;
        RequireSameAsTable(ctx, *table, lan.english_obj, lan.*l.obj, prefix + "_obj");
        for (size_t i = 0; i < sec.size() && i < lan.english_sec.size(); ++i)
            RequireSameAsTable(ctx, *table, lan.english_sec[i], sec[i], prefix + "_sec[" + std::to_string(i) + "]");
    }
});

}  // namespace
}  // namespace tabby::game
