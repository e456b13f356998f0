#include "game/world/components/disable_obj.h"

#include "engine/core/game_object.h"

namespace tabby::game {

void Disable_Obj::OnEnable() { StartRoutine(DisableLater()); }

Routine Disable_Obj::DisableLater() {
    co_await WaitSeconds(wait);  // never resumes in the frame it began
    gameObject()->SetActive(false);
}

}  // namespace tabby::game
