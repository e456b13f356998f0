// SpriteAnimationManager: flips its object's image through `sprites`, one picture per wait of
// (the last frame's real duration x `speed`), from the first picture each time the object
// becomes active, until it is deactivated. With no pictures it does nothing.
//
// Designer-set fields (defaults in brackets): speed [1] (frames per picture, roughly), sprites.
#pragma once
#include <vector>

#include "engine/core/component.h"
#include "engine/ui/image.h"
#include "engine/ui/sprite.h"
#include "game/ui/internal/preset_support.h"

namespace tabby::game::ui {

class SpriteAnimationManager : public Behaviour {
public:
    float speed = 1;
    std::vector<Ref<Sprite>> sprites;

    void OnEnable() override;
    Problems CollectProblems() const;

    TABBY_COMPONENT(SpriteAnimationManager, FIELDS(speed, sprites))

private:
    Routine Flip();

    Ref<Image> targetImage;
    size_t index = 0;
    bool reported_ = false;
};

}  // namespace tabby::game::ui
