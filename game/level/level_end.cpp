/*
 * The outcome depends on `isComplete` at the moment of entry, so `complete_level()` has to run
 * before the mother arrives; nothing here clears the flag, so a later entry plays the ending
 * again.
 */
#include "game/level/level_end.h"

#include "engine/physics/collider.h"
#include "game/level/gameplay_script_handler.h"

namespace tabby::game {

void Level_End::complete_level() { isComplete = true; }

void Level_End::CallOtherFunctions() { OtherFunctions.Invoke(); }

void Level_End::OnTriggerEnter(Collider* other) {
    if (!other || !other->CompareTag("Mom_AI")) return;
    if (isComplete) {
        OtherFunctions.Invoke();
        if (cutsceneComplete) cutsceneComplete->SetActive(true);
    } else if (auto* c = Gameplay_Script_Handler::gsh.get()) {
        c->level_fail_dailoug(0);
    }
}

}  // namespace tabby::game
