// The level's texts from its data in the chosen language: the objective dialog and the task
// rows show the string tables' text of the English the level holds and follow a change of
// language; the checker reports objectives and task kinds no table carries.
#include "engine/content/content_checks.h"
#include "engine/content/content_report.h"
#include "engine/core/localization.h"
#include "level_fixture.h"

namespace tabby::game::testing {
namespace {

class LevelTexts : public LevelTest {
protected:
    LevelTexts() {
        Localization::SetTables({
            {"en", "English", {{"t.plates", "Break Plates"}, {"t.vase", "Hit Vase"}, {"o.1", "Objective of level 1"}}},
            {"ja",
             "日本語",
             {{"t.plates", "おさらを わる"}, {"t.vase", "かびんを わる"}, {"o.1", "レベル1の もくひょう"}}},
        });
        Localization::SetLanguage(1);
    }
    ~LevelTexts() override { Localization::Reset(); }

    std::string RowText(size_t i) const {
        Transform* rows = world.Find("TaskRows")->transform();
        return rows->GetChild(i)->Find("RowText")->gameObject()->GetComponent<Text>()->text;
    }
    std::string ObjectiveText() const { return world.Find("ObjectiveText")->GetComponent<Text>()->text; }
};

TEST_F(LevelTexts, ObjectiveAndTaskRowsShowTheChosenLanguageAndFollowAChange) {
    Prefs::SetInt(PrefKeys::SelectedLevelMode(1), 1);
    auto* c = Load();
    world.RunSeconds(2.1);
    ASSERT_TRUE(c->objective_dailoug->activeSelf());
    EXPECT_EQ(ObjectiveText(), "レベル1の もくひょう");
    EXPECT_EQ(RowText(0), "おさらを わる");
    EXPECT_EQ(RowText(1), "かびんを わる");
    // The level keeps its English: hits still find their task by kind, the data is unchanged.
    EXPECT_EQ(Level_Model_Destruction::instance->Tasks[0].objectiveText, "Break Plates");

    // Into play: the task rows show with the task panel; then the player's language changes.
    c->Ok_dailoug_pressed();
    world.RunSeconds(2.6);
    // (The scene's copies are active, their template waiting in an inactive holder; this
    // fixture's template is itself hidden, so its copies are switched on here.)
    for (Transform* row : world.Find("TaskRows")->transform()->children()) row->gameObject()->SetActive(true);
    EXPECT_EQ(RowText(0), "おさらを わる");
    Localization::SetLanguage(0);
    world.RunFrames(1);
    EXPECT_EQ(RowText(0), "Break Plates");
    EXPECT_EQ(RowText(1), "Hit Vase");
    // A hidden label catches up when it shows again.
    c->objective_dailoug->SetActive(true);
    EXPECT_EQ(ObjectiveText(), "Objective of level 1");
}

TEST_F(LevelTexts, AnObjectiveNoTableCarriesShowsAsWritten) {
    Prefs::SetInt(PrefKeys::SelectedLevelMode(1), 2);
    Load();
    world.RunSeconds(2.1);
    EXPECT_EQ(ObjectiveText(), "Objective of level 2");
}

TEST_F(LevelTexts, TheCheckerReportsObjectivesAndTaskKindsNoTableCarries) {
    struct Case {
        std::string objective;
        Task_Type kind;
        std::vector<std::string> reported;
    };
    const std::vector<Case> cases = {
        {"Objective of level 1", Task_Type::Break_plates, {}},
        {"Objective of level 9", Task_Type::Break_plates, {"Objective_text: text 'Objective of level 9'"}},
        {"Objective of level 1", Task_Type::Catch_mouse, {"task name 'Catch Mouse' is in no string table"}},
        {"", Task_Type::Break_Vase, {}},
    };
    for (const Case& k : cases) {
        World w;
        auto* go = w.CreateObject("Level");
        go->SetActive(false);
        auto* def = go->AddComponent<Level_Model_Destruction>();
        def->Objective_text = k.objective;
        Task_Model t;
        t.taskType = k.kind;
        t.Target = 1;
        def->Tasks.push_back(t);
        ContentReport report;
        RunContentChecks(*def, report, "gameplay.json", "Level");
        for (const auto& r : k.reported) EXPECT_TRUE(report.Contains(r)) << k.objective << ": " << report.ToString();
        if (k.reported.empty()) {
            EXPECT_TRUE(report.ok()) << k.objective << ": " << report.ToString();
        }
    }
}

}  // namespace
}  // namespace tabby::game::testing
