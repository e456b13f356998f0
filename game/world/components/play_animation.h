// play_animation: a family member's gestures and carried things. Its buttons call
// play_anim(name) (a click sound, the close-up camera `cam` for "wave", "bye", "dance" and
// "kiss", and the trigger `name` on its animator) and Stop_anim(name) (bool `name` off). Things
// entering its trigger volume set the carrying poses by their tag: "basket" (bool "basket" on),
// "shelf_pick" (trigger), "pick" (bools "basket" and "GiftInHands" off), "GiftInHands" (on),
// "file" (on).
#pragma once
#include <string>

#include "engine/core/component.h"
#include "engine/core/game_object.h"

namespace tabby::game {

class play_animation : public Behaviour {
public:
    Ref<GameObject> cam;

    void play_anim(const std::string& name);
    void Stop_anim(const std::string& name);

    void OnTriggerEnter(Collider* other) override;

    TABBY_COMPONENT(play_animation, FIELDS(cam), METHODS(play_anim, Stop_anim))
};

}  // namespace tabby::game
