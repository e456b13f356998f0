// The checker on a story level's languages record (level_model.lan): a record that says what
// the string tables say passes; a stale translation, an objective no table carries and lists
// of secondary objectives that do not line up are reported.
#include <gtest/gtest.h>

#include "engine/content/content_pack.h"
#include "engine/content/content_report.h"
#include "engine/core/localization.h"
#include "engine/core/log.h"

namespace tabby::game {
namespace {

// Pastes its arguments into raw JSON without escaping, so they must hold no double quotes or
// backslashes. Every table uses the same two keys, s.obj and s.step: a text in one language finds
// its counterpart in another through the shared key.
std::string Table(const char* code, const char* objective, const char* step) {
    return std::string(R"({"code": ")") + code + R"(", "name": ")" + code + R"(", "texts": {"s.obj": ")" + objective +
           R"(", "s.step": ")" + step + R"("}})";
}

// A level whose record holds `lan` (the record's JSON fields).
std::string Level(const std::string& name, const std::string& lan) {
    // The tail closes, in order, lan, fields, the component, the components list and the level, so
    // an empty lan still gives valid JSON with an empty record.
    return R"({"name": ")" + name + R"(", "components": [{"type": "level_model", "fields": {"lan": {)" + lan + "}}}]}";
}

// Repeats the four tables' texts exactly, and each secondary list has one entry, so neither the
// wording nor the list lengths give the checker anything to report.
const char* kTrue = R"("english_obj": "Go home", "jap_obj": "おうちへ", "ind_obj": "Pulang", "fil_obj": "Umuwi",
    "english_sec": ["Find the bowl"], "jap_sec": ["おさらを さがす"], "ind_sec": ["Cari mangkuk"],
    "fil_sec": ["Hanapin ang mangkok"])";

// Puts all five cases into one pack and checks it once. Each level bears its case's name and the
// expected lines start with that name, which is how one shared report is split back into cases.
TEST(LevelLanguages, TheCheckerReportsARecordThatDoesNotSayWhatTheTablesSay) {
    SetLogToStderr(false);
    struct Case {
        const char* name;
        std::string lan;
        const char* reported;  // null: passes
    } cases[] = {
        {"True", kTrue, nullptr},
        {"Empty", "", nullptr},
        {"Stale", R"("english_obj": "Go home", "jap_obj": "いえへ", "ind_obj": "Pulang", "fil_obj": "Umuwi")",
         "Stale level_model: lan.jap_obj is 'いえへ' but the ja string table says 'おうちへ' for 'Go home'"},
        {"Unknown", R"("english_obj": "Go hoem", "jap_obj": "おうちへ", "ind_obj": "Pulang", "fil_obj": "Umuwi")",
         "Unknown level_model: lan: text 'Go hoem' is in no string table"},
        {"Short", R"("english_obj": "Go home", "jap_obj": "おうちへ", "ind_obj": "Pulang", "fil_obj": "Umuwi",
            "english_sec": ["Find the bowl"], "jap_sec": ["おさらを さがす"], "ind_sec": [], "fil_sec": ["Hanapin ang mangkok"])",
         "Short level_model: lan.ind_sec has 0 texts but english_sec has 1"},
    };
    std::string levels;
    for (const Case& c : cases) levels += (levels.empty() ? "" : ",") + Level(c.name, c.lan);
    ContentPack pack;
    ContentReport report;
    ASSERT_TRUE(pack.OpenInMemory(
        {{"scenes.json",
          R"({"scenes": {"0": "levels.json"}, "strings": ["en.json", "ja.json", "id.json", "fil.json"]})"},
         {"en.json", Table("en", "Go home", "Find the bowl")},
         {"ja.json", Table("ja", "おうちへ", "おさらを さがす")},
         {"id.json", Table("id", "Pulang", "Cari mangkuk")},
         {"fil.json", Table("fil", "Umuwi", "Hanapin ang mangkok")},
         {"levels.json", R"({"objects": [)" + levels + "]}"}},
        report))
        << report.ToString();
    pack.Check(report, false);
    const std::string all = report.ToString();
    for (const Case& c : cases) {
        // A passing case looks only for its own name followed by the lan field, so a complaint
        // about another part of that level would not fail it.
        if (c.reported)
            EXPECT_NE(all.find(c.reported), std::string::npos) << c.reported << "\n" << all;
        else
            EXPECT_EQ(all.find(std::string(c.name) + " level_model: lan"), std::string::npos) << c.name << "\n" << all;
    }
    // Both settings outlive the test, so they are put back for whatever runs next in the same
    // program.
    Localization::Reset();
    SetLogToStderr(true);
}

}  // namespace
}  // namespace tabby::game
