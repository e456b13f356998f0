/*
 * Plays a two-shot sequence from a routine that starts on every enable. The chair reference is
 * tested again when its step comes, so without it, or without an Animator on it, that step is
 * skipped and the later ones keep their times.
 */
#include "game/minigames/activities/ultrasoundscene.h"

#include "engine/anim/animator.h"
#include "game/level/switch_objects.h"

namespace tabby::game {

void ultrasoundscene::CheckRules(ContentRules& r) const {
    r.Require(doctor_on_chair && doctor_on_chair->GetComponentInChildren<Animator>(true),
              "doctor_on_chair (with an Animator)");
    r.Require(bool(doctor_ultrasound), "doctor_ultrasound");
}

void ultrasoundscene::Awake() { LogContentRules(*this); }

void ultrasoundscene::OnEnable() { StartRoutine(CheckUp()); }

Routine ultrasoundscene::CheckUp() {
    co_await WaitSeconds(3);
    if (doctor_on_chair)
        if (auto* a = doctor_on_chair->GetComponentInChildren<Animator>(true)) a->setEnabled(true);
    co_await WaitSeconds(2.5);
    // The change of shot comes 3 + 2.5 = 5.5 s after the enable.
    SetActiveIfSet(doctor_on_chair, false);
    SetActiveIfSet(doctor_ultrasound, true);
}

}  // namespace tabby::game
