/*
 * Plays a timed chain of scenes as one routine, started afresh on each enable, and picks the
 * ending from where the cat is when the chain runs out. The exit flag is tested first and
 * completes the level through the gameplay controller; otherwise the stay trigger decides whether
 * the father's AI takes over.
 */
#include "game/level/level1_dad_handler.h"

#include "engine/core/world.h"
#include "game/level/gameplay_script_handler.h"
#include "game/level/stay_trigger.h"
#include "game/level/switch_objects.h"
#include "game/level/time_script.h"

namespace tabby::game {

namespace {
// A missing object or animator skips only the animation; the morning's timing stays the same.
void SetAnimFlag(const Ref<GameObject>& o, const char* flag) {
    if (!o) return;
    if (auto* a = o->GetComponent<Animator>()) a->SetBool(flag, true);
}
void EnableAnimator(Animator* a) {
    if (a) a->setEnabled(true);
}
}  // namespace

void Level1_Dad_Handler::CheckRules(ContentRules& r) const {
    // Both arrays share one index, so a new wait needs an entry in each and a higher loop bound.
    const float waits[] = {wait1, wait2, wait3, wait4, wait5, wait6, wait7};
    const char* names[] = {"wait1", "wait2", "wait3", "wait4", "wait5", "wait6", "wait7"};
    for (int i = 0; i < 7; ++i) r.NotNegative(waits[i], names[i]);
    // The wardrobe, clothes, shirts, door and sound are not required here; Morning skips whichever
    // is unset.
    r.Require(bool(dad_sleep), "dad_sleep");
    r.Require(bool(scene1), "scene1");
    r.Require(bool(scene2), "scene2");
    r.Require(bool(scene3), "scene3");
    r.Require(bool(scene4), "scene4");
    r.Require(bool(scene5), "scene5");
    r.Require(bool(scene6), "scene6");
    r.Require(bool(AI_dad), "AI_dad");
    r.Require(bool(timer), "timer");
    r.Require(bool(position), "position");
}

void Level1_Dad_Handler::Awake() { LogContentRules(*this); }

void Level1_Dad_Handler::OnEnable() {
    // Enabling again plays the morning from its first step.
    StopAllRoutines();
    StartRoutine(Morning());
}

Routine Level1_Dad_Handler::Morning() {
    co_await WaitSeconds(wait1);
    SetAnimFlag(dad_sleep, "wake up");
    co_await WaitSeconds(wait2);
    SetActiveIfSet(scene1, false);
    SetActiveIfSet(scene2, true);
    co_await WaitSeconds(wait3);
    SetActiveIfSet(scene2, false);
    SetActiveIfSet(scene3, true);
    if (wardrobe) EnableAnimator(wardrobe->GetComponent<Animator>());
    if (audio_source && !audio_clip.empty() && audio_clip[0]) {
        audio_source->clip = audio_clip[0];
        audio_source->Play();
    }
    // Scene 3 has fixed timing: the pick starts after 1 s, the shirt changes at 1.4 s and the
    // scene ends at 2.2 s.
    co_await WaitSeconds(1);
    SetAnimFlag(dad_clothes, "pick");
    co_await WaitSeconds(0.4);
    SetActiveIfSet(shirt1, false);
    SetActiveIfSet(shirt2, true);
    co_await WaitSeconds(0.8);
    SetActiveIfSet(scene3, false);
    SetActiveIfSet(scene4, true);
    co_await WaitSeconds(wait4);
    EnableAnimator(door.get());
    co_await WaitSeconds(wait5);
    SetActiveIfSet(scene4, false);
    // Read once, after wait5, so the cat can still get out while the door opens, but leaving later
    // does not change the ending.
    if (isOut) {
        SetActiveIfSet(scene5, true);
        co_await WaitSeconds(wait6);
        SetActiveIfSet(scene5, false);
        SetActiveIfSet(scene6, true);
        co_await WaitSeconds(wait7);
        if (auto* c = Gameplay_Script_Handler::gsh.get()) c->level_complete_dailoug(0);
        co_return;
    }
    World* w = gameObject()->world();
    auto* stay = w ? w->FindObjectOfType<stay_trigger>() : nullptr;
    if (stay && stay->isIn) CatStayedInside();
}

void Level1_Dad_Handler::CatStayedInside() {
    // Placed before activation, so the AI starts at the door position rather than where the scene
    // left it.
    if (AI_dad && position) {
        AI_dad->transform()->setPosition(position->position());
        AI_dad->transform()->setRotation(position->rotation());
    }
    SetActiveIfSet(AI_dad, true);
    SetActiveIfSet(dad_cam, true);
    if (timer) {
        timer->SetActive(false);
        // The component is disabled as well as its object, so showing the object again does not by
        // itself resume the countdown.
        if (auto* t = timer->GetComponent<TimeScript>()) t->setEnabled(false);
    }
}

}  // namespace tabby::game
