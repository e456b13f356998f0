// Auto_hide: a pop-up that goes away by itself. Each time its object becomes active it shows one
// picture of `Slogan_sprites`, picked at random, on `Slogan` at the picture's own size (when
// `Slogan` is set and the list is not empty), and 1.2 s of game time later it deactivates its
// own object.
//
// Designer-set fields:
//   Slogan_sprites  the pictures to pick from
//   Slogan          the image that shows the picked one (optional)
#pragma once
#include <vector>

#include "engine/core/component.h"
#include "engine/ui/image.h"
#include "engine/ui/sprite.h"

namespace tabby::game {

class Auto_hide : public Behaviour {
public:
    static constexpr float kShowSeconds = 1.2f;

    std::vector<Ref<Sprite>> Slogan_sprites;
    Ref<Image> Slogan;

    void OnEnable() override;

    TABBY_COMPONENT(Auto_hide, FIELDS(Slogan_sprites, Slogan))

private:
    Routine HideLater();
};

}  // namespace tabby::game
