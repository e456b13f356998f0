// Level1_Dad_Handler: the father's morning (mode 3, level 1). Disabled until the cat enters the
// house's entering trigger; each time it is enabled the morning plays from the start: the alarm
// wakes him (`wait1`, "wake up", `wait2`), he gets up (scene 2, `wait3`), dresses at the
// wardrobe (scene 3: the wardrobe opens with its sound, he picks his clothes, the shirt
// changes), walks to the front door (scene 4, `wait4`), which opens (`wait5`). Then where the
// cat is decides: already out of the house (`isOut`, set by the exit trigger) and he follows it
// out (scenes 5 and 6, `wait6` + `wait7`): the level is complete. Still inside the house's stay
// volume: he notices it, his AI object takes over at `position` with its camera, and the
// countdown stops. Anywhere else: nothing more happens and the countdown decides.
//
// Designer-set fields:
//   wait1 .. wait7           seconds of game time between the steps (see above)
//   dad_sleep                the sleeping father (animator flag "wake up")
//   wardrobe                 the wardrobe (its animator is enabled to open it)
//   dad_clothes              the dressing father (animator flag "pick")
//   shirt1, shirt2           the shirt before and after
//   scene1 .. scene6         the shots of the morning, one shown at a time
//   AI_dad, dad_cam, position   what takes over when the cat stayed inside, and where
//   timer                    the object of the level's countdown (TimeScript)
//   audio_source, audio_clip the wardrobe's sound (first clip; optional)
//   door                     the front door's animator, enabled to open it
//   dad_walking, exit_collider   kept for the content (nothing reads them)
#pragma once
#include <vector>

#include "engine/anim/animator.h"
#include "engine/audio/audio_clip.h"
#include "engine/audio/audio_source.h"
#include "engine/core/component.h"
#include "engine/core/game_object.h"
#include "game/level/content_rules.h"

namespace tabby::game {

class Level1_Dad_Handler : public Behaviour {
public:
    float wait1 = 0, wait2 = 0, wait3 = 0, wait4 = 0, wait5 = 0, wait6 = 0, wait7 = 0;
    bool isOut = false;  // the cat is out of the house (set by the exit trigger)
    Ref<GameObject> dad_sleep;
    Ref<GameObject> dad_walking;
    Ref<GameObject> wardrobe;
    Ref<GameObject> dad_clothes;
    Ref<GameObject> shirt1;
    Ref<GameObject> shirt2;
    Ref<GameObject> scene1, scene2, scene3, scene4, scene5, scene6;
    Ref<GameObject> AI_dad;
    Ref<GameObject> dad_cam;
    Ref<GameObject> timer;
    Ref<GameObject> exit_collider;
    Ref<AudioSource> audio_source;
    std::vector<Ref<AudioClip>> audio_clip;
    Ref<Animator> door;
    Ref<Transform> position;

    void Awake() override;
    void OnEnable() override;
    void CheckRules(ContentRules& r) const;

    TABBY_COMPONENT(Level1_Dad_Handler,
                    FIELDS(wait1, wait2, wait3, wait4, wait5, wait6, wait7, isOut, dad_sleep, dad_walking, wardrobe,
                           dad_clothes, shirt1, shirt2, scene1, scene2, scene3, scene4, scene5, scene6, AI_dad, dad_cam,
                           timer, exit_collider, audio_source, audio_clip, door, position))

private:
    Routine Morning();
    // The end at the door when the cat stayed in the house: the father's AI takes over.
    void CatStayedInside();
};

}  // namespace tabby::game
