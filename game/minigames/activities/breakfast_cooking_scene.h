// Breakfast_cooking_scene: cooking breakfast in four taps. Each time its object becomes active
// the first cook button shows. Each tap (`cooking_button()`, with the click sound) shows the
// next food and hides the button tapped; `wait1` s later the next button shows. After the
// fourth tap, `wait1` + 2 s later the kitchen shot changes to the breakfast on the table and
// the level is complete `wait2` s after that. With fewer than four buttons authored,
// `OtherFunctions` runs after the last one's wait instead.
//
// Designer-set fields:
//   food1 .. food4   what each step adds to the pan and the plate
//   scene1, scene2   the kitchen shot while cooking, the breakfast shot at the end
//   cook_button      one button per step
//   wait1, wait2     seconds of game time (see above)
//   OtherFunctions   run when the steps run out before the fourth
#pragma once
#include <vector>

#include "engine/core/component.h"
#include "engine/core/game_object.h"
#include "game/level/content_rules.h"

namespace tabby::game {

class Breakfast_cooking_scene : public Behaviour {
public:
    Ref<GameObject> food1, food2, food3, food4;
    Ref<GameObject> scene1, scene2;
    std::vector<Ref<GameObject>> cook_button;
    int count = 0;  // the step to cook next
    float wait1 = 0;
    float wait2 = 0;
    ActionList OtherFunctions;

    void cooking_button();
    void CallOtherFunctions() { OtherFunctions.Invoke(); }
    void Awake() override;
    void OnEnable() override;
    void CheckRules(ContentRules& r) const;

    TABBY_COMPONENT(Breakfast_cooking_scene,
                    FIELDS(food1, food2, food3, food4, scene1, scene2, cook_button, count, wait1, wait2,
                           OtherFunctions),
                    METHODS(cooking_button, CallOtherFunctions))

private:
    Routine wait_for_cooking();
    Routine wait_for_cooking1();
    // Shows or hides cook button `i` when there is one.
    void ShowButton(int i, bool shown);
    bool cooking_ = false;  // a step's wait is running
};

}  // namespace tabby::game
