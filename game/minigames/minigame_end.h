// The end of a bonus minigame once its last word is found: its completed dialog shows a second
// later, and a second after that the game behind it nearly freezes (time scale 0.001) and the
// gameplay controller shows its end-of-level banner.
#pragma once
#include "engine/core/game_object.h"
#include "engine/core/routine.h"

namespace tabby::game {

// The routine of that end; `completed` may be empty.
Routine ShowMinigameEnd(Ref<GameObject> completed);

}  // namespace tabby::game
