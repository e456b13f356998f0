/*
 * Ends what the entering trigger began: it marks the cat as out and stops the countdown, both only
 * in the father's level. The item lists are switched in whatever level the contact happens.
 */
#include "game/level/exit_trigger.h"

#include "engine/physics/box_collider.h"
#include "game/level/father_scene_level.h"
#include "game/level/level1_dad_handler.h"
#include "game/level/player_contact.h"
#include "game/level/switch_objects.h"
#include "game/level/time_script.h"

namespace tabby::game {

void exit_trigger::CheckRules(ContentRules& r) const {
    r.Require(bool(dad_handler), "dad_handler");
    r.Require(bool(timer), "timer");
    if (dad_handler && !dad_handler->GetComponent<Level1_Dad_Handler>())
        r.Problem("dad_handler has no Level1_Dad_Handler");
}

void exit_trigger::Awake() { LogContentRules(*this); }

void exit_trigger::OnTriggerEnter(Collider* other) {
    if (!IsPlayerContact(other)) return;
    if (IsFathersSceneLevel()) {
        if (dad_handler)
            if (auto* dad = dad_handler->GetComponent<Level1_Dad_Handler>()) dad->isOut = true;
        if (timer) {
            timer->SetActive(false);
            if (auto* t = timer->GetComponent<TimeScript>()) t->setEnabled(false);
        }
    }
    SetAllActive(item_to_show, true);
    // Hiding comes after showing, so an object in both lists ends up hidden.
    SetAllActive(item_to_hide, false);
    // Only the collider goes off, which leaves the object and its children active.
    if (auto* box = GetComponent<BoxCollider>()) box->setEnabled(false);
}

}  // namespace tabby::game
