/*
 * Polls a pref and the current mode every frame and touches the first child only when its active
 * flag has to change.
 */
#include "game/world/components/dust_enabler.h"

#include "engine/core/game_object.h"
#include "engine/prefs/prefs.h"
#include "game/core/game_constants.h"
#include "game/core/pref_keys.h"

namespace tabby::game {

void dust_enabler::Update() {
    Transform* t = transform();
    // Without a child, children()[0] below would read past the end of the list.
    if (t->childCount() == 0) return;
    const bool on = Prefs::GetInt(PrefKeys::IsPressing, 0) == 1 && GameConstants::CurrentModeID == 2;
    GameObject* dust = t->children()[0]->gameObject();
    if (dust->activeSelf() != on) dust->SetActive(on);
}

}  // namespace tabby::game
