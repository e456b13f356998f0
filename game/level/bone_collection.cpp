/*
 * Moves the trail on from one player contact: reveal the next treat, finish the level if this is
 * the last, then remove itself.
 */
#include "game/level/bone_collection.h"

#include "game/level/gameplay_script_handler.h"
#include "game/level/player_contact.h"
#include "game/level/switch_objects.h"

namespace tabby::game {

void Bone_collection::OnTriggerEnter(Collider* other) {
    // Other colliders leave the treat in place.
    if (!IsPlayerContact(other)) return;
    SetActiveIfSet(next_task, true);
    if (islast) {
        SetActiveIfSet(cf_controls, false);
        if (auto* c = Gameplay_Script_Handler::gsh.get()) c->level_complete_dailoug(3);
    }
    SetActiveIfSet(warning, false);
    if (Collect_bone) Collect_bone->Play();
    gameObject()->SetActive(false);
}

}  // namespace tabby::game
