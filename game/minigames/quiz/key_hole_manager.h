// key_hole_manager: a one-answer check, such as choosing the key that fits a hole. The first
// choice decides the level: the right one shows the tick and completes it two seconds later,
// a wrong one shows the cross and fails it at once. Later choices change nothing.
//
// Designer-set fields: tick, cross.
#pragma once
#include "engine/core/component.h"
#include "engine/core/game_object.h"

namespace tabby::game {

class key_hole_manager : public Behaviour {
public:
    Ref<GameObject> tick;
    Ref<GameObject> cross;

    // A choice: `match` is true for the right one.
    void check_hole(bool match);

    TABBY_COMPONENT(key_hole_manager, FIELDS(tick, cross), METHODS(check_hole))

private:
    bool decided_ = false;
};

}  // namespace tabby::game
