/*
 * Starts a routine on activation that shows a picture, waits and moves on, wrapping at the end of
 * the list.
 */
#include "game/ui/sprite_animation_manager.h"

#include "engine/core/clock.h"
#include "engine/core/game_object.h"

namespace tabby::game::ui {

Problems SpriteAnimationManager::CollectProblems() const {
    Problems p;
    if (!gameObject()->GetComponent<Image>()) p.push_back("its object has no Image to show the pictures");
    RequirePositive(speed, "speed", p);
    for (size_t i = 0; i < sprites.size(); ++i)
        if (!sprites[i]) p.push_back("sprites[" + std::to_string(i) + "] is not set");
    return p;
}

void SpriteAnimationManager::OnEnable() {
    index = 0;
    // Tested before the settings are checked, so an empty list stays silent instead of logging a
    // warning.
    if (sprites.empty()) return;
    if (!UsableOrReport(*this, CollectProblems(), reported_)) return;
    targetImage = Ref<Image>(GetComponent<Image>());
    StartRoutine(Flip());
}

Routine SpriteAnimationManager::Flip() {
    // Ends if the image is destroyed or the list is emptied; the modulo below keeps the index in
    // range if the list shrinks during a wait.
    while (targetImage && !sprites.empty()) {
        targetImage->SetSprite(sprites[index % sprites.size()].get());
        index = (index + 1) % sprites.size();
        // A wait always lasts at least until the next frame, so a zero-length frame cannot spin.
        co_await WaitRealSeconds(double(Time::unscaledDeltaTime()) * double(speed));
    }
}

}  // namespace tabby::game::ui
