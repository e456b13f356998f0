// Health_Handler: the player character's health in levels played against a health bar. Running
// into a "Hurdle" costs 7 (with the hurt pop-up, the "death" animation, the hurt sound and the
// star effect); at 0 or less the level fails 2 s later and the game freezes. Eating gives 10
// back 5 s later; under 41 the food hint shows. Health has no upper bound.
// With `offerRevive`, the first time health runs out the gameplay controller's revive panel
// opens instead (the game frozen under it): a watched video revives the cat, "not now" fails
// the level (Revive_Handler). Once offered, the next time health runs out the level fails.
//
// Designer-set fields:
//   Health_filler   filled image: Health / 100
//   food_thought, foods   the hunger hint and the food items
//   star_particles  hurt effect, shown for 2 s
//   cat_anim        the character's animator
//   fail_sound      the hurt sound
//   offerRevive     open the revive panel the first time health runs out
#pragma once
#include "engine/anim/animator.h"
#include "engine/audio/audio_source.h"
#include "engine/core/component.h"
#include "engine/core/game_object.h"
#include "engine/ui/image.h"

namespace tabby::game {

class Health_Handler : public Behaviour {
public:
    int Health = 100;
    Ref<Image> Health_filler;
    Ref<GameObject> food_thought;
    Ref<GameObject> foods;
    Ref<GameObject> star_particles;
    static inline Ref<Health_Handler> instance;  // the first health component created
    Ref<Animator> cat_anim;
    Ref<AudioSource> fail_sound;
    bool offerRevive = false;

    // The cat eats: health + 10 after 5 s (only while the object is active).
    void food_eating();
    // One run into a hurdle (what a collision with a "Hurdle" object does).
    void HurdleHit();
    // Schedules the health failure when health is gone.
    void CheckHealthFailure();

    void Awake() override;
    void OnEnable() override;
    void Update() override;
    void OnCollisionEnter(const Collision& c) override;

    TABBY_COMPONENT(Health_Handler,
                    FIELDS(Health, Health_filler, food_thought, foods, star_particles, cat_anim, fail_sound,
                           offerRevive),
                    METHODS(food_eating))

private:
    Routine HideStarsLater();
    Routine FailLater();
    Routine EatLater();
    void ShowHealth();
    bool failPending_ = false;    // a failure waits out its 2 s
    bool reviveOffered_ = false;  // the revive panel has been offered in this level
};

}  // namespace tabby::game
