// TuturiolControls: the control tutorial after leaving the car, five prompts one after another
// (the stick, run, pick up, hint, turn the camera). Each time its object becomes active it shows
// the first; each prompt's button hides all five and shows the next, and the last closes the
// tutorial.
//
// Designer-set fields:
//   joiystic, run, pick, hint, rotate  the five prompts, in order
#pragma once
#include "engine/core/component.h"
#include "engine/core/game_object.h"
#include "game/level/content_rules.h"

namespace tabby::game {

class TuturiolControls : public Behaviour {
public:
    Ref<GameObject> joiystic;
    Ref<GameObject> run;
    Ref<GameObject> pick;
    Ref<GameObject> hint;
    Ref<GameObject> rotate;

    void joiysticepressed();
    void runpressed();
    void pickpressed();
    void hintpressed();
    void rotatepressed();

    void Awake() override;
    void OnEnable() override;
    void CheckRules(ContentRules& r) const;

    TABBY_COMPONENT(TuturiolControls, FIELDS(joiystic, run, pick, hint, rotate),
                    METHODS(joiysticepressed, runpressed, pickpressed, hintpressed, rotatepressed))

private:
    // Hides every prompt and shows `next`.
    void ShowOnly(const Ref<GameObject>& next);
};

}  // namespace tabby::game
