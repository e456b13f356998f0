// Content rules of the front-end components, run by the content checker.
#include "engine/content/content_checks.h"
#include "game/frontend/level_selection_handler.h"
#include "game/frontend/menus_script_handler.h"

namespace tabby::game {

namespace {

// A level page shows the objective of its newest unlocked level: one objective per level button.
const ContentCheckRegistration levelPageCheck("Level_Selection_Handler",
                                              [](const Component& c, ContentCheckContext& ctx) {
                                                  const auto& page = static_cast<const Level_Selection_Handler&>(c);
                                                  ctx.RequireListAtLeast("Objectives", page.levelCount(), "levels");
                                                  ctx.RequireTranslated("Objectives");
                                              });

// Every screen of the menu controller is required except the 3D backdrops and the canvases.
const ContentCheckRegistration menuCheck("Menus_Script_Handler", [](const Component&, ContentCheckContext& ctx) {
    ctx.RequireRefs({"main_menu_screen",      "exit_dialogue",          "loadingScreenObject",
                     "forward_page_anim",     "reverse_page_anim",      "Character_Selection_Screen",
                     "settings_Dialoug",      "volumeSilder_ref",       "musicSilder_ref",
                     "Mode_Selections",       "mode_button1",           "mode_button2",
                     "mode_button3",          "level_selection_Mode1",  "level_selection_Mode2",
                     "level_selection_Mode3", "hourlyBonusDialog",      "openChestDialog",
                     "chestParticles",        "chectOpenSound",         "hourlyBonusImageComponent",
                     "hourlyBonusAvailable",  "hourlyBonusUnAvailable", "hourlyBonusTimer"});
});

}  // namespace

}  // namespace tabby::game
