/*
 * Plays a cutscene when `Start_Level()` is called, in a routine that shows it, waits and hides it
 * again; enabling the definition publishes it as the instance and matches the cutscene camera to
 * the controller's far clip distance.
 */
#include "game/level/level_model_cutscene.h"

#include "game/level/gameplay_script_handler.h"
#include "game/level/level_model_destruction.h"

namespace tabby::game {

void Level_Model::OnEnable() {
    instance = Ref<Level_Model>(this);
    ApplyFarClipToCutscene(Cutscene);
}

void Level_Model::Start_Level() {
    if (isCutscene) StartRoutine(PlayCutscene());
}

Routine Level_Model::PlayCutscene() {
    if (Cutscene) Cutscene->SetActive(true);
    co_await WaitRealSeconds(Cutscene_delay);
    if (Cutscene) Cutscene->SetActive(false);
    Spawn_Player();
}

void Level_Model::Enable_countlevel() {
    if (auto* c = Gameplay_Script_Handler::gsh.get())
        if (c->Total_count_Object) c->Total_count_Object->SetActive(true);
}

}  // namespace tabby::game
