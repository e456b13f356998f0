/*
 * Stops game time while the panel is enabled and stores the player's choice. Deactivating the
 * panel leads to OnDisable, which is what sets time going again after a pick.
 */
#include "game/minigames/dialogue/talk_script.h"

#include "engine/core/clock.h"
#include "engine/core/game_object.h"
#include "engine/core/world.h"
#include "game/minigames/dialogue/talk_choice.h"

namespace tabby::game {

void talk_script::Awake() { TalkChoice::ClearOnceThisRun(); }

void talk_script::OnEnable() { Time::setTimeScale(0); }

void talk_script::OnDisable() { Time::setTimeScale(1); }

void talk_script::OnDestroy() {
    if (World* w = gameObject()->world(); w && w->tearingDown()) TalkChoice::Clear();
}

void talk_script::option_selected(int option) {
    // Stored before the panel closes, so the pick is already there when time resumes.
    TalkChoice::Pick(option);
    gameObject()->SetActive(false);
}

}  // namespace tabby::game
