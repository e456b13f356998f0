/*
 * Claims `instance` in Awake only when it is empty, so a ride waking later does not replace a
 * living one.
 */
#include "game/level/octopus_swing.h"

#include "game/level/swing_ride.h"

namespace tabby::game {

void octopus_swing::Awake() {
    if (!instance) instance = Ref<octopus_swing>(this);
}

void octopus_swing::On_swing() { RestartRide(gameObject(), Cat); }

}  // namespace tabby::game
