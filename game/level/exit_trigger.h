// exit_trigger: the way out of the house in the father's morning. When the player enters it in
// the father's level, the father's handler learns the cat is out (`isOut`), the countdown stops
// and hides, and the items of the way out are switched; then it stops reacting (its box
// collider off).
//
// Designer-set fields:
//   dad_handler                the object whose Level1_Dad_Handler plays the father's morning
//   timer                      the object of the level's countdown (TimeScript)
//   item_to_show, item_to_hide switched when the cat gets out
//   wait                       kept for the content (nothing reads it)
#pragma once
#include <vector>

#include "engine/core/component.h"
#include "engine/core/game_object.h"
#include "game/level/content_rules.h"

namespace tabby::game {

class exit_trigger : public Behaviour {
public:
    Ref<GameObject> dad_handler;
    Ref<GameObject> timer;
    std::vector<Ref<GameObject>> item_to_show;
    std::vector<Ref<GameObject>> item_to_hide;
    float wait = 0;

    void Awake() override;
    void OnTriggerEnter(Collider* other) override;
    void CheckRules(ContentRules& r) const;

    TABBY_COMPONENT(exit_trigger, FIELDS(dad_handler, timer, item_to_show, item_to_hide, wait))
};

}  // namespace tabby::game
