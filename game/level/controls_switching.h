// controls_switching: getting out of the car. When the player (the car) drives into its volume,
// the car stops being moved by physics, the screen fades, and after 0.8 s the cat stands at
// `pos` with its camera and controls while the car's controls and camera go; a second later
// the camera is straightened, the next trigger shows and the hand-over switches itself off.
// With `isInjuredDog` the cat carries the hurt dog out instead: the cat serves ("Serve") and
// the dog chosen by the player ("SelectedDog") appears in place of the car.
//
// Designer-set fields:
//   car, car_controls, car_cam               the car and what drives it
//   player, player_cam, player_controls      the cat and what walks it
//   pos                                      where the cat gets out
//   fade_in_out                              the fade shown during the hand-over
//   nextTrigger                              the next step (optional)
//   dog, anim, isInjuredDog                  the dogs by number and the animator that serves
#pragma once
#include <vector>

#include "engine/anim/animator.h"
#include "engine/core/component.h"
#include "engine/core/game_object.h"
#include "game/level/content_rules.h"

namespace tabby::game {

class controls_switching : public Behaviour {
public:
    Ref<GameObject> car;
    Ref<GameObject> car_controls;
    Ref<GameObject> car_cam;
    Ref<GameObject> player;
    Ref<GameObject> player_cam;
    Ref<GameObject> player_controls;
    Ref<GameObject> fade_in_out;
    Ref<GameObject> nextTrigger;
    std::vector<Ref<GameObject>> dog;
    Ref<Animator> anim;
    Ref<Transform> pos;
    bool isInjuredDog = false;

    void Awake() override;
    void OnTriggerEnter(Collider* other) override;
    void CheckRules(ContentRules& r) const;

    TABBY_COMPONENT(controls_switching, FIELDS(car, car_controls, car_cam, player, player_cam, player_controls,
                                               fade_in_out, nextTrigger, dog, anim, pos, isInjuredDog))

private:
    Routine GetOut();
    bool handingOver_ = false;
};

}  // namespace tabby::game
