/*
 * Starts the father's sequence and its countdown on a player contact. The contact uses up the
 * trigger in whatever level it happens, but the handler and timer are touched only in the father's
 * level.
 */
#include "game/level/entering_trigger.h"

#include "game/level/father_scene_level.h"
#include "game/level/level1_dad_handler.h"
#include "game/level/player_contact.h"
#include "game/level/time_script.h"

namespace tabby::game {

void entering_trigger::CheckRules(ContentRules& r) const {
    r.Require(bool(dad_handler), "dad_handler");
    r.Require(bool(timer), "timer");
    if (dad_handler && !dad_handler->GetComponent<Level1_Dad_Handler>())
        r.Problem("dad_handler has no Level1_Dad_Handler");
}

void entering_trigger::Awake() { LogContentRules(*this); }

void entering_trigger::OnTriggerEnter(Collider* other) {
    if (!IsPlayerContact(other)) return;
    if (IsFathersSceneLevel()) {
        if (dad_handler)
            if (auto* dad = dad_handler->GetComponent<Level1_Dad_Handler>()) dad->setEnabled(true);
        if (timer) {
            // The object and its TimeScript are switched separately, as either may be off
            // beforehand.
            timer->SetActive(true);
            if (auto* t = timer->GetComponent<TimeScript>()) t->setEnabled(true);
        }
    }
    // Outside the level test, so the trigger also disappears in other levels.
    gameObject()->SetActive(false);
}

}  // namespace tabby::game
