/*
 * Restarts the ride with this object and `Cat`; an existing instance is not replaced.
 */
#include "game/level/marry_go_round_swing.h"

#include "game/level/swing_ride.h"

namespace tabby::game {

void marry_go_round_swing::Awake() {
    if (!instance) instance = Ref<marry_go_round_swing>(this);
}

void marry_go_round_swing::On_swing() { RestartRide(gameObject(), Cat); }

}  // namespace tabby::game
