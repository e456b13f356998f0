/*
 * Steps through a small state machine held in count: an accepted tap shows a food, hides its
 * button and starts a wait, and the end of that wait advances count and shows the next button.
 * cooking_ stays set from the tap until the wait ends, so a tap in between only makes the click
 * sound. The fourth step takes its own routine, which swaps the shots and asks
 * Gameplay_Script_Handler to complete the level.
 */
#include "game/minigames/activities/breakfast_cooking_scene.h"

#include "game/frontend/sound_manager_script.h"
#include "game/level/gameplay_script_handler.h"
#include "game/level/switch_objects.h"

namespace tabby::game {

void Breakfast_cooking_scene::CheckRules(ContentRules& r) const {
    r.NotEmpty(cook_button.size(), "cook_button");
    r.NotNegative(wait1, "wait1");
    r.NotNegative(wait2, "wait2");
    r.Require(bool(scene1), "scene1");
    r.Require(bool(scene2), "scene2");
}

void Breakfast_cooking_scene::Awake() { LogContentRules(*this); }

// The index is checked because the code has four fixed steps while the authored list can be
// shorter.
void Breakfast_cooking_scene::ShowButton(int i, bool shown) {
    if (i >= 0 && i < int(cook_button.size())) SetActiveIfSet(cook_button[size_t(i)], shown);
}

void Breakfast_cooking_scene::OnEnable() { ShowButton(0, true); }

void Breakfast_cooking_scene::cooking_button() {
    if (auto* sm = SoundManager_Script::_instance.get()) sm->buttonClickSound();
    // A step cooks while its wait runs (its button is hidden): a second call then would cook the
    // same step twice and skip the next one.
    if (cooking_) return;
    switch (count) {
        case 0:
            ShowButton(0, false);
            SetActiveIfSet(food1, true);
            cooking_ = true;
            StartRoutine(wait_for_cooking());
            break;
        case 1:
            SetActiveIfSet(food2, true);
            ShowButton(1, false);
            cooking_ = true;
            StartRoutine(wait_for_cooking());
            break;
        case 2:
            SetActiveIfSet(food3, true);
            ShowButton(2, false);
            cooking_ = true;
            StartRoutine(wait_for_cooking());
            break;
        case 3:
            SetActiveIfSet(food4, true);
            ShowButton(3, false);
            cooking_ = true;
            StartRoutine(wait_for_cooking1());
            break;
        default:
            break;
    }
}

Routine Breakfast_cooking_scene::wait_for_cooking() {
    co_await WaitSeconds(wait1);
    cooking_ = false;
    ++count;
    // With three buttons, the third wait raises count to 3: there is no button 3 to show, and
    // OtherFunctions runs. With four, the same count shows the last button.
    if (count < int(cook_button.size())) ShowButton(count, true);
    if (count == int(cook_button.size())) OtherFunctions.Invoke();
}

// Leaves cooking_ set and count at 3, so later taps cannot start the ending again.
Routine Breakfast_cooking_scene::wait_for_cooking1() {
    co_await WaitSeconds(wait1 + 2);
    SetActiveIfSet(scene1, false);
    SetActiveIfSet(scene2, true);
    if (auto* c = Gameplay_Script_Handler::gsh.get()) c->level_complete_dailoug(wait2);
}

}  // namespace tabby::game
