// The two park rides (octopus_swing, marry_go_round_swing) start the same way: the ride's object
// is switched off and on again, which restarts its animation, and the cat riding it shows.
#pragma once
#include "engine/core/game_object.h"

namespace tabby::game {

void RestartRide(GameObject* ride, const Ref<GameObject>& cat);

}  // namespace tabby::game
