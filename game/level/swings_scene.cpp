/*
 * Starts a park ride on the player's entry, reaching it through the ride class's static `instance`
 * rather than a reference set in the scene.
 */
#include "game/level/swings_scene.h"

#include "engine/core/log.h"
#include "game/level/marry_go_round_swing.h"
#include "game/level/octopus_swing.h"
#include "game/level/player_contact.h"
#include "game/level/switch_objects.h"

namespace tabby::game {

void Swings_Scene::OnTriggerEnter(Collider* other) {
    if (!IsPlayerContact(other)) return;
    if (isOct) {
        if (auto* ride = octopus_swing::instance.get())
            ride->On_swing();
        else
            LogError("Swings_Scene on '" + gameObject()->name() + "': there is no octopus ride in the scene");
    } else if (auto* ride = marry_go_round_swing::instance.get()) {
        ride->On_swing();
    } else {
        LogError("Swings_Scene on '" + gameObject()->name() + "': there is no merry-go-round in the scene");
    }
    // Reached even when no ride was found: the error is logged, but the cutscene still shows and
    // the spot is still used up.
    SetActiveIfSet(CutScene, true);
    gameObject()->SetActive(false);
}

}  // namespace tabby::game
