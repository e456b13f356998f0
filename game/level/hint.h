// Hint: each time its object becomes active, shows `hint` for 2 s of game time.
//
// Designer-set fields:
//   hint  the hint shown
#pragma once
#include "engine/core/component.h"
#include "engine/core/game_object.h"
#include "game/level/content_rules.h"

namespace tabby::game {

class Hint : public Behaviour {
public:
    Ref<GameObject> hint;

    void Awake() override;
    void OnEnable() override;
    void CheckRules(ContentRules& r) const { r.Require(bool(hint), "hint"); }

    TABBY_COMPONENT(Hint, FIELDS(hint))

private:
    Routine ShowHint();
};

}  // namespace tabby::game
