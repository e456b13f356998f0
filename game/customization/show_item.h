// Show_item: each time its object becomes active, shows `item_toshow` for 3 s of real time (the
// time scale does not stretch it), then hides it.
#pragma once
#include "engine/core/component.h"
#include "engine/core/game_object.h"

namespace tabby::game {

class Show_item : public Behaviour {
public:
    Ref<GameObject> item_toshow;

    void OnEnable() override;

    TABBY_COMPONENT(Show_item, FIELDS(item_toshow))

private:
    Routine ShowForAWhile();
};

}  // namespace tabby::game
