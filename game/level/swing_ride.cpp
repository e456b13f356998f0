/*
 * Restarts a ride by toggling its object; `ride` must not be null, while `cat` may be unset.
 */
#include "game/level/swing_ride.h"

#include "game/level/switch_objects.h"

namespace tabby::game {

void RestartRide(GameObject* ride, const Ref<GameObject>& cat) {
    ride->SetActive(false);
    ride->SetActive(true);
    SetActiveIfSet(cat, true);
}

}  // namespace tabby::game
