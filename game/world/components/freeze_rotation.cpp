#include "game/world/components/freeze_rotation.h"

#include "engine/core/game_object.h"
#include "engine/core/transform.h"

namespace tabby::game {

void freeze_rotation::SetButtons(bool on) {
    for (auto& b : gameplay_Buttons)
        if (b) b->interactable = on;
}

void freeze_rotation::OnEnable() {
    SetButtons(false);
    transform()->SetParent(nullptr, /*keepWorld=*/true);
    holding_ = true;
    StartRoutine(Hold());
}

Routine freeze_rotation::Hold() {
    co_await WaitRealSeconds(wait);
    Restore();
    gameObject()->SetActive(false);
}

void freeze_rotation::Restore() {
    if (!holding_) return;
    holding_ = false;
    transform()->SetParent(parent.get(), /*keepWorld=*/true);
    SetButtons(true);
}

void freeze_rotation::OnDisable() {
    // Deactivated before the wait was over (its routine ends here): never leave the buttons off.
    Restore();
}

}  // namespace tabby::game
