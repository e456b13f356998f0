/*
 * Stores an outfit number in the running level's definition before calling Set_mesh on both
 * characters, so the new number is in place when they re-dress.
 */
#include "game/customization/change_dress_runtime.h"

#include "engine/core/log.h"
#include "game/customization/mesh_selection.h"
#include "game/level/level_model.h"

namespace tabby::game {

namespace {
void Redress(const Ref<GameObject>& who) {
    if (!who) return;
    if (auto* m = who->GetComponent<mesh_selection>()) m->Set_mesh();
}
}  // namespace

void Change_Dress_runTime::Change_dress() {
    if (level_model* def = level_model::instance.get()) {
        (dad ? def->mesh_num_dad : def->mesh_num_mom) = index;
    } else {
        Log("Change_Dress_runTime: no story level is running");
    }
    // Both calls are made even when no level is running.
    Redress(mom);
    Redress(player);
}

}  // namespace tabby::game
