// A menu scene written as a content file: buttons reach the controller's handlers by name, and
// the checker reports a level page whose objectives do not cover its levels.
#include <gtest/gtest.h>

#include "engine/content/content_pack.h"
#include "engine/content/content_report.h"
#include "engine/core/log.h"
#include "engine/core/scene_manager.h"
#include "engine/core/service_slot.h"
#include "engine/core/world.h"
#include "engine/prefs/memory_pref_store.h"
#include "engine/prefs/prefs.h"
#include "engine/ui/button.h"
#include "game/frontend/level_selection_handler.h"
#include "game/frontend/menus_script_handler.h"

namespace tabby::game {
namespace {

// Both tests feed the JSON from MenuScene into an in-memory pack and vary just the objectives
// list. One registers the pack's scenes with a world, loads scene 0 and presses its buttons; the
// other runs the checker on the pack without building a world. The index maps scene 0 to
// menu.json, so the file name given to OpenInMemory has to match it.
const char* kMenuIndex = R"({"scenes": {"0": "menu.json"}})";

// `objectives`: the Objectives list of the level page (it has two level buttons).
std::string MenuScene(const std::string& objectives) {
    // `objectives` is pasted in as raw JSON, so it must be a complete array with its brackets and
    // quotes, such as ["One", "Two"].
    return R"({"objects": [
      {"name": "Menu", "components": [{"type": "Menus_Script_Handler", "fields": {
          "main_menu_screen": "UI/Main", "Mode_Selections": "UI/Modes",
          "level_selection_Mode2": "UI/Page2", "forward_page_anim": "UI/Forward",
          "Character_Selection_Screen": "UI/Characters"}}]},
      {"name": "UI", "children": [
        {"name": "Main", "active": false},
        {"name": "Forward", "active": false},
        {"name": "Characters", "active": false},
        {"name": "Modes", "children": [
          {"name": "Mode2", "components": [{"type": "Button", "fields": {"onClick": [
              {"target": "Menu", "method": "Menus_Script_Handler.Select_Mode", "arg": 2}]}}]},
          {"name": "ShowCharacters", "components": [{"type": "Button", "fields": {"onClick": [
              {"target": "Menu", "method": "Menus_Script_Handler.forward_anim", "arg": "UI/Characters"}]}}]}
        ]},
        {"name": "Page2", "active": false, "components": [{"type": "Level_Selection_Handler", "fields": {
            "levels": ["UI/Page2/L1", "UI/Page2/L2"], "Objectives": )" +
           objectives + R"(}}],
         "children": [{"name": "L1"}, {"name": "L2"}]}
      ]}
    ]})";
}

class MenuContent : public ::testing::Test {
protected:
    MemoryPrefStore store;
    // Declared after `store`, so preferences stop using the store before it is destroyed.
    ServiceSlot<PrefStore>::Scope installedPrefs{&store};
    void SetUp() override { SetLogToStderr(false); }
    void TearDown() override { SetLogToStderr(true); }
};

TEST_F(MenuContent, ButtonsCallTheControllerByName) {
    ContentPack pack;
    ContentReport report;
    ASSERT_TRUE(pack.OpenInMemory({{"scenes.json", kMenuIndex}, {"menu.json", MenuScene(R"(["One", "Two"])")}}, report))
        << report.ToString();
    // Declared after the pack and therefore destroyed before it, so the pack outlives the world
    // its scenes were registered with.
    World w;
    pack.RegisterScenes(w);
    ASSERT_TRUE(w.scenes().LoadSceneNow(0));
    // One frame lets the scene's components start before a button is pressed.
    w.RunFrames(1);

    ASSERT_TRUE(w.Find("UI/Modes/ShowCharacters")->GetComponent<Button>()->Press());
    EXPECT_TRUE(w.Find("UI/Characters") != nullptr);

    // The number 2 in the button's onClick arrives as Select_Mode's argument: it is stored under
    // "mode", and Page2 reports it as its own mode.
    ASSERT_TRUE(w.Find("UI/Modes/Mode2")->GetComponent<Button>()->Press());
    EXPECT_EQ(Prefs::GetInt("mode"), 2);
    GameObject* page = w.Find("UI/Page2");
    ASSERT_NE(page, nullptr);
    EXPECT_EQ(page->GetComponent<Level_Selection_Handler>()->mode(), 2);
    EXPECT_TRUE(Menus_Script_Handler::msh->inLevelSelection(2));
}

TEST_F(MenuContent, CheckerReportsALevelPageWithTooFewObjectives) {
    ContentPack pack;
    ContentReport report;
    ASSERT_TRUE(pack.OpenInMemory({{"scenes.json", kMenuIndex}, {"menu.json", MenuScene(R"(["One"])")}}, report));
    pack.Check(report);
    EXPECT_TRUE(report.Contains("Objectives has 1 entries but levels needs 2")) << report.ToString();
    // The scene text never sets exit_dialogue. The same check run reports this as well, so one
    // finding does not stop the checker from reaching the other.
    EXPECT_TRUE(report.Contains("required reference exit_dialogue is empty")) << report.ToString();
}

}  // namespace
}  // namespace tabby::game
