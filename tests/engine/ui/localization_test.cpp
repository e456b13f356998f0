// Labels from string tables: a label shows its id's text in the current language and follows a
// change of language at once (inactive labels when they next show), the first language stands
// in for a text another lacks, and the pack reports ids missing from a language and ids no
// table has.
#include "engine/core/localization.h"

#include <gtest/gtest.h>

#include "engine/content/content_checks.h"
#include "engine/content/content_pack.h"
#include "engine/core/asset.h"
#include "engine/core/world.h"
#include "engine/ui/text.h"

namespace tabby {
namespace {

// The tests load small string tables, then read back label texts, lookups or checker reports. The
// fixture installs two languages and selects the first before each test body, and its destructor
// resets them, because the tables and the current language are static state shared by the whole
// process. Label makes an object with a Text that carries an id, and frames of the world give
// active labels the chance to react to a change. The pack test does not use the fixture, so it
// clears the assets and resets the tables itself.
class Localized : public ::testing::Test {
protected:
    Localized() {
        // Only the first table has menu.exit, so that id shows what happens when the current
        // language lacks a text. Languages are addressed by their position in this list: 0 is
        // English, 1 is Japanese.
        Localization::SetTables({{"en", "English", {{"menu.play", "PLAY"}, {"menu.exit", "Exit"}}},
                                 {"ja", "日本語", {{"menu.play", "プレイ"}}}});
        Localization::SetLanguage(0);
    }
    ~Localized() override { Localization::Reset(); }
    Text* Label(const char* name, const char* id, bool active = true) {
        GameObject* go = w.CreateObject(name);
        // The active state is set before the Text is added, so a label made with active false has
        // not been shown by the time it gets its id.
        go->SetActive(active);
        auto* t = go->AddComponent<Text>();
        t->SetTextId(id);
        return t;
    }
    World w;
};

TEST_F(Localized, LabelsFollowTheLanguageAtOnceWithTheFirstLanguageStandingIn) {
    Text* play = Label("Play", "menu.play");
    Text* exit = Label("Exit", "menu.exit");
    Text* hidden = Label("Hidden", "menu.play", false);
    Text* unknown = Label("Unknown", "menu.nothing");
    w.RunFrames(1);
    EXPECT_EQ(play->text, "PLAY");
    EXPECT_EQ(unknown->text, "[menu.nothing]") << "a missing text shows on screen";

    ASSERT_TRUE(Localization::SetLanguage(1));
    w.RunFrames(1);
    EXPECT_EQ(play->text, "プレイ");
    EXPECT_EQ(exit->text, "Exit") << "Japanese lacks it: English stands in";
    // No frame runs between this call and the check, so activation itself has to refresh the text.
    // Waiting for the next frame would leave the old language visible at first.
    hidden->gameObject()->SetActive(true);
    EXPECT_EQ(hidden->text, "プレイ") << "an inactive label catches up when it shows";

    play->SetText("3 coins");  // code that writes a label takes it over
    // This write passes through no method of Text, so the label has to notice by itself that the
    // field no longer holds what it put there. Otherwise the switch back to English would replace
    // "5 coins" with "Exit".
    exit->text = "5 coins";    // also when it writes the field itself
    // The source label still follows menu.play, and so would its copy. The copy is written while
    // inactive and the language changes before it shows, so showing it must keep "Task: crates"
    // and not catch up to "PLAY".
    GameObject* copy = w.Instantiate(hidden->gameObject());
    copy->SetActive(false);
    copy->GetComponent<Text>()->text = "Task: crates";  // a copy written before it shows
    ASSERT_TRUE(Localization::SetLanguage(0));
    w.RunFrames(1);
    EXPECT_EQ(play->text, "3 coins");
    EXPECT_EQ(exit->text, "5 coins");
    copy->SetActive(true);
    EXPECT_EQ(copy->GetComponent<Text>()->text, "Task: crates");
    EXPECT_EQ(hidden->text, "PLAY");
    // Valid positions are 0 and 1 here. A refused position returns false and leaves the current
    // language as it was.
    EXPECT_FALSE(Localization::SetLanguage(2)) << "no such language";
    EXPECT_EQ(Localization::language(), 0);
}

TEST_F(Localized, TextsFromDataAreFoundByTheirEnglishAndFollowTheLanguage) {
    Localization::SetTables(
        {{"en", "English", {{"task.crates", "Break the crates"}, {"quiz.score", "RIGHT {0}/{1}"}}},
         {"ja", "日本語", {{"task.crates", "箱をこわそう"}, {"quiz.score", "正解 {1}問中{0}問 {2}"}}}});
    // The empty id leaves SetLocalizedText as the only source of this label's text.
    Text* task = Label("Task", "");
    task->SetLocalizedText("Break the crates");
    Text* name = Label("Name", "");
    name->SetLocalizedText("Ginger");  // no table has it: shown as it stands
    w.RunFrames(1);
    EXPECT_EQ(task->text, "Break the crates");
    ASSERT_TRUE(Localization::SetLanguage(1));
    w.RunFrames(1);
    EXPECT_EQ(task->text, "箱をこわそう");
    EXPECT_EQ(name->text, "Ginger");
    EXPECT_EQ(Localization::Translate("Break the crates"), "箱をこわそう");
    EXPECT_EQ(Localization::Translate("Ginger"), "Ginger");
    // IdOf returns a pointer that is null when no id has the text, so this must stop the test
    // before the next line dereferences it.
    ASSERT_NE(Localization::IdOf("Break the crates"), nullptr);
    EXPECT_EQ(*Localization::IdOf("Break the crates"), "task.crates");
    EXPECT_EQ(Localization::IdOf("箱をこわそう"), nullptr) << "only the English is a key";
    // Each language orders the arguments; a place past the arguments stays as written.
    EXPECT_EQ(Localization::Format("quiz.score", {"3", "6"}), "正解 6問中3問 {2}");
    ASSERT_TRUE(Localization::SetLanguage(0));
    // The same arguments fill both languages: {0} is "3" and {1} is "6", giving "RIGHT 3/6" here,
    // while the Japanese text puts {1} first.
    EXPECT_EQ(Localization::Format("quiz.score", {"3", "6"}), "RIGHT 3/6");
    EXPECT_EQ(Localization::Format("quiz.nothing", {"3"}), "[quiz.nothing]");
}

TEST_F(Localized, TheCheckerReportsShownTextsNoTableCarries) {
    Localization::SetTables({{"en", "English", {{"task.crates", "Break the crates"}}}});
    struct Case {
        const char* text;
        bool reported;
    } cases[] = {{"Break the crates", false}, {"Ginger", true}, {"+100", false}, {"", false}, {"3/6", false}};
    for (const Case& c : cases) {
        Text* t = Label("Label", "");
        t->text = c.text;
        // Each case gets its own report, so the finding for "Ginger" cannot carry over into the
        // cases after it.
        ContentReport report;
        ContentCheckContext ctx(*t, report, "scene.json", "Label Text");
        ctx.RequireTranslated("text");
        EXPECT_EQ(report.ToString().find("text 'Ginger' is in no string table") != std::string::npos, c.reported)
            << c.text << ": " << report.ToString();
    }
    Localization::Reset();
    Text* t = Label("Label", "");
    t->text = "Ginger";
    ContentReport report;
    ContentCheckContext ctx(*t, report, "scene.json", "Label Text");
    ctx.RequireTranslated("text");
    EXPECT_TRUE(report.ok()) << "no tables loaded: nothing to compare with";
}

TEST(StringTableFiles, ThePackReportsMissingAndUnknownIdsAndLoadsTheTables) {
    Assets::Clear();
    // Each table has an id the other lacks: menu.exit is only in English and menu.extra only in
    // Japanese. The label's menu.plya is in neither.
    const std::map<std::string, std::string> files = {
        {"scenes.json", R"({"scenes": {"0": "menu.json"}, "strings": ["en.json", "ja.json"]})"},
        {"en.json", R"({"code": "en", "name": "English", "texts": {"menu.play": "PLAY", "menu.exit": "Exit"}})"},
        {"ja.json", R"({"code": "ja", "name": "日本語", "texts": {"menu.play": "プレイ", "menu.extra": "余分"}})"},
        {"menu.json",
         R"({"objects": [{"name": "Label", "components": [{"type": "Text", "fields": {"textId": "menu.plya"}}]}]})"},
    };
    ContentPack pack;
    ContentReport report;
    ASSERT_TRUE(pack.OpenInMemory(files, report)) << report.ToString();
    pack.Check(report);
    const std::string s = report.ToString();
    EXPECT_NE(s.find("ja.json: menu.exit: missing in 日本語"), std::string::npos) << s;
    EXPECT_NE(s.find("en.json: menu.extra: missing in English"), std::string::npos) << s;

    ContentPack good;
    ContentReport goodReport;
    // Only the two tables are replaced, so they now hold the same ids while the scene keeps its
    // unknown id. The report must then lose the "missing in" entries and still name menu.plya.
    auto fixed = files;
    fixed["ja.json"] = R"({"code": "ja", "name": "日本語", "texts": {"menu.play": "プレイ", "menu.exit": "終了"}})";
    fixed["en.json"] = R"({"code": "en", "name": "English", "texts": {"menu.play": "PLAY", "menu.exit": "Exit"}})";
    ASSERT_TRUE(good.OpenInMemory(fixed, goodReport));
    good.Check(goodReport);
    EXPECT_EQ(goodReport.ToString().find("missing in"), std::string::npos) << goodReport.ToString();
    EXPECT_NE(goodReport.ToString().find("menu.json: Label Text: textId 'menu.plya' is in no string table"),
              std::string::npos)
        << goodReport.ToString();
    // Opening the pack filled the static tables, in the order of the "strings" list, so position 1
    // is ja.json. The size is asserted first because the next line indexes the list.
    ASSERT_EQ(Localization::tables().size(), 2u);
    EXPECT_EQ(Localization::tables()[1].name, "日本語");
    Localization::Reset();
    Assets::Clear();
}

}  // namespace
}  // namespace tabby
