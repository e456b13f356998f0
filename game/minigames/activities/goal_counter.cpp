/*
 * Counts balls entering the trigger and ends the level when the target is reached.
 * OnTriggerEnter() does the immediate part, then starts one GoalScored() coroutine per goal for
 * the delayed part. These coroutines can overlap and share Goal, while won_ lets just one of them
 * carry out the win.
 */
#include "game/minigames/activities/goal_counter.h"

#include "engine/core/world.h"
#include "engine/physics/collider.h"
#include "game/level/gameplay_script_handler.h"
#include "game/level/switch_objects.h"

namespace tabby::game {

void Goal_Counter::CheckRules(ContentRules& r) const {
    if (Total_Goals < 1) r.Problem("Total_Goals must be at least 1 (the game could never be won)");
    r.Require(bool(TotalScore_text), "TotalScore_text");
    r.Require(bool(Goals_text), "Goals_text");
    r.Require(bool(Win_text), "Win_text");
    r.Require(bool(awesome), "awesome");
    r.Require(bool(ballshoot), "ballshoot");
}

void Goal_Counter::Awake() { LogContentRules(*this); }

void Goal_Counter::OnEnable() {
    if (TotalScore_text) {
        TotalScore_text->text = std::to_string(Total_Goals);
        TotalScore_text->gameObject()->SetActive(true);
    }
    if (Goals_text) Goals_text->gameObject()->SetActive(true);
}

void Goal_Counter::OnTriggerEnter(Collider* other) {
    if (!other || !other->CompareTag("Ball")) return;
    ++Goal;
    other->setEnabled(false);  // the ball is counted once
    if (ballshoot)
        if (GameObject* last = ballshoot->Ball_ref.get()) Destroy(last);
    SetActiveIfSet(goal_anim, true);
    SetActiveIfSet(awesome, true);
    StartRoutine(GoalScored());
}

Routine Goal_Counter::GoalScored() {
    co_await WaitSeconds(1.5);
    // Goal is read after the wait, so if a second goal falls within 1.5 s of the first, the first
    // update already shows 2.
    if (Goals_text) Goals_text->text = std::to_string(Goal);
    co_await WaitSeconds(3.5);
    SetActiveIfSet(goal_anim, false);
    // With 3 goals needed and the second and third scored one second apart, both coroutines find
    // Goal at 3 here, and won_ stops the later one.
    if (Goal != Total_Goals || won_) co_return;
    won_ = true;
    if (ballshoot && ballshoot->transform()->childCount() > 0)
        ballshoot->transform()->GetChild(0)->gameObject()->SetActive(false);
    SetActiveIfSet(Win_text, true);
    if (auto* c = Gameplay_Script_Handler::gsh.get()) c->level_complete_dailoug(2);
}

}  // namespace tabby::game
