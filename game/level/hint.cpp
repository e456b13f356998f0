/*
 * Awake checks the content rules, and each enable starts a routine that shows, then hides, the
 * hint.
 */
#include "game/level/hint.h"

#include "game/level/switch_objects.h"

namespace tabby::game {

void Hint::Awake() { LogContentRules(*this); }

void Hint::OnEnable() { StartRoutine(ShowHint()); }

Routine Hint::ShowHint() {
    SetActiveIfSet(hint, true);
    co_await WaitSeconds(2);
    SetActiveIfSet(hint, false);
}

}  // namespace tabby::game
