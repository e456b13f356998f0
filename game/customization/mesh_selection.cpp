/*
 * Picks a texture pair by the level's outfit number and puts it on two materials, in a routine
 * started on enable or on request.
 */
#include "game/customization/mesh_selection.h"

#include "engine/core/log.h"
#include "game/customization/internal/list_entry.h"
#include "game/customization/material_looks.h"
#include "game/level/level_model.h"

namespace tabby::game {

void mesh_selection::Awake() {
    if (!instance) instance = Ref<mesh_selection>(this);
}

void mesh_selection::OnEnable() { StartRoutine(Dress()); }

void mesh_selection::Set_mesh() { StartRoutine(Dress()); }

Routine mesh_selection::Dress() {
    co_await WaitSeconds(0.1);
    // Read after the wait, so a level_model published during that 0.1 s is still found.
    level_model* def = level_model::instance.get();
    if (!def) {
        Log("mesh_selection: no story level is running; the outfit stays as it is");
        co_return;
    }
    // Outfit 3 gives 2, so _tex[2] goes on _mats[0] and _tex[3] on _mats[1].
    const int pair = def->mesh_num_mom != 0 ? 2 : 0;
    for (int i = 0; i < 2; ++i) {
        const std::string what = "mesh_selection on " + gameObject()->name();
        PutLook(EntryOf(_mats, i, what + " _mats"), EntryOf(_tex, pair + i, what + " _tex"));
    }
}

}  // namespace tabby::game
