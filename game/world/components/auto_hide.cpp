/*
 * Dresses the pop-up on activation, then leaves the hiding to a timed routine.
 */
#include "game/world/components/auto_hide.h"

#include "engine/core/game_object.h"
#include "engine/core/random.h"

namespace tabby::game {

void Auto_hide::OnEnable() {
    if (Slogan && !Slogan_sprites.empty()) {
        const int pick = Random::Range(0, int(Slogan_sprites.size()));
        if (Sprite* s = Slogan_sprites[size_t(pick)].get()) {
            Slogan->SetSprite(s);
            // Comes after SetSprite because the size is taken from the picture now shown.
            Slogan->SetNativeSize();
        }
    }
    StartRoutine(HideLater());
}

Routine Auto_hide::HideLater() {
    co_await WaitSeconds(kShowSeconds);
    gameObject()->SetActive(false);
}

}  // namespace tabby::game
