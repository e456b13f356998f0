// The string tables of a content pack: one file per language, listed under "strings" in the
// pack's index, the first one the language the others fall back to.
#include <set>

#include "engine/content/content_pack.h"
#include "engine/core/utf8.h"

namespace tabby {

// Fills `out` in the order of the index, which keeps the fallback language first. False means this
// call found at least one problem, though `out` still holds the tables that could be read.
bool ContentPack::LoadStringTables(std::vector<StringTable>& out, ContentReport& report) {
    // The report may already hold errors from other loading, so success is judged by whether it
    // grew.
    const size_t before = report.size();
    out.clear();
    std::vector<std::string> files;
    for (const std::string& file : stringFiles_) {
        const Json* doc = Document(file, report);
        if (!doc) continue;
        if (!doc->is_object() || !doc->contains("texts") || !(*doc)["texts"].is_object()) {
            report.Add(file, "", "expected {\"code\": ..., \"name\": ..., \"texts\": {\"id\": \"text\", ...}}");
            continue;
        }
        StringTable t;
        for (const char* key : {"code", "name"}) {
            if (!doc->contains(key) || !(*doc)[key].is_string() || (*doc)[key].get_ref<const std::string&>().empty())
                report.Add(file, key, "expected the language's " + std::string(key));
        }
        t.code = doc->value("code", std::string());
        t.name = doc->value("name", std::string());
        for (auto it = (*doc)["texts"].begin(); it != (*doc)["texts"].end(); ++it) {
            if (!it.value().is_string()) {
                report.Add(file, it.key(), "expected a text");
                continue;
            }
            const std::string& text = it.value().get_ref<const std::string&>();
            if (!IsValidUtf8(text)) {
                report.Add(file, it.key(), "is not UTF-8");
                continue;
            }
            t.texts.emplace(it.key(), text);
        }
        out.push_back(std::move(t));
        // Added together with the table, so files[i] names the file of out[i] even when earlier
        // files were skipped.
        files.push_back(file);
    }
    // Every language has every id.
    std::set<std::string> ids;
    // Collects the ids of all tables, so the fallback language is checked as well: if one table
    // has a and b and another a and c, the first lacks c and the second lacks b.
    for (const StringTable& t : out)
        for (const auto& [id, text] : t.texts) ids.insert(id);
    for (size_t i = 0; i < out.size(); ++i)
        for (const std::string& id : ids)
            if (!out[i].texts.count(id))
                report.Add(files[i], id, "missing in " + (out[i].name.empty() ? files[i] : out[i].name));
    return report.size() == before;
}

}  // namespace tabby
