// entering_trigger: where the father's morning starts. When the player enters it in the
// father's level (level 1 of mode 3), it enables the Level1_Dad_Handler on `dad_handler` (his
// sequence starts), shows `timer` with its countdown running and switches itself off.
//
// Designer-set fields:
//   dad_handler  the object whose Level1_Dad_Handler plays the father's morning
//   timer        the object of the level's countdown (TimeScript)
//   time_val     kept for the content (nothing reads it)
#pragma once
#include "engine/core/component.h"
#include "engine/core/game_object.h"
#include "game/level/content_rules.h"

namespace tabby::game {

class entering_trigger : public Behaviour {
public:
    Ref<GameObject> dad_handler;
    Ref<GameObject> timer;
    float time_val = 0;

    void Awake() override;
    void OnTriggerEnter(Collider* other) override;
    void CheckRules(ContentRules& r) const;

    TABBY_COMPONENT(entering_trigger, FIELDS(dad_handler, timer, time_val))
};

}  // namespace tabby::game
