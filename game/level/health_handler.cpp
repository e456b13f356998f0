/*
 * Collisions drive the damage: a hurdle hit lowers Health, and each collision then checks whether
 * it has run out. Routines do the delayed work, ending in the revive panel or the failed level, or
 * adding health after a meal. Two private flags limit this to one waiting failure and one revive
 * offer.
 */
#include "game/level/health_handler.h"

#include "engine/core/clock.h"
#include "engine/physics/collision.h"
#include "engine/physics/third_person_controller.h"
#include "engine/prefs/prefs.h"
#include "game/core/pref_keys.h"
#include "game/level/gameplay_script_handler.h"

namespace tabby::game {

void Health_Handler::Awake() {
    if (!instance) instance = Ref<Health_Handler>(this);
}

void Health_Handler::OnEnable() {
    const int mode = Prefs::GetInt(PrefKeys::Mode, 0);
    if (mode == 1 || mode == 3)
        if (auto* move = gameObject()->GetComponent<ThirdPersonController>()) move->MoveSpeedMultiplier = 1.8f;
}

void Health_Handler::Update() {
    // From 100, eight hits leave 44 and the ninth leaves 37, which turns the hint on.
    const bool hungry = Health <= 40;
    if (food_thought && food_thought->activeSelf() != hungry) food_thought->SetActive(hungry);
    if (foods && foods->activeSelf() != hungry) foods->SetActive(hungry);
}

// Update does not refresh the bar, so code that changes Health calls this; 93 fills it to 0.93.
void Health_Handler::ShowHealth() {
    if (Health_filler) Health_filler->SetFillAmount(float(Health) / 100.f);
}

void Health_Handler::OnCollisionEnter(const Collision& c) {
    if (c.CompareTag("Hurdle")) HurdleHit();
    CheckHealthFailure();
}

// Does not test for failure itself; a direct caller follows it with CheckHealthFailure.
void Health_Handler::HurdleHit() {
    if (auto* ctrl = Gameplay_Script_Handler::gsh.get()) ctrl->Show_Hurt_Slogan();
    Health -= 7;
    ShowHealth();
    if (cat_anim) cat_anim->SetTrigger("death");
    if (fail_sound && !fail_sound->isPlaying()) fail_sound->Play();
    if (star_particles) {
        star_particles->SetActive(true);
        StartRoutine(HideStarsLater());
    }
}

void Health_Handler::CheckHealthFailure() {
    // One failure at a time: a second one started while the revive panel waits would fail the
    // level behind it once play resumes.
    if (Health <= 0 && !failPending_) {
        failPending_ = true;
        StartRoutine(FailLater());
    }
}

Routine Health_Handler::HideStarsLater() {
    co_await WaitSeconds(2);
    if (star_particles) star_particles->SetActive(false);
}

Routine Health_Handler::FailLater() {
    co_await WaitSeconds(2);
    // Cleared before the outcome is chosen, so after a revive a later collision can schedule the
    // next failure.
    failPending_ = false;
    auto* ctrl = Gameplay_Script_Handler::gsh.get();
    // A level already settled during the wait gets no revive offer.
    if (offerRevive && !reviveOffered_ && Health <= 0 && ctrl && ctrl->Revive_panel &&
        !ctrl->level_complete_or_fail_event) {
        reviveOffered_ = true;
        ctrl->Revive_panel->SetActive(true);
        Time::setTimeScale(0.00001f);
        co_return;
    }
    if (ctrl) ctrl->level_fail_dailoug(2);
    Time::setTimeScale(0.00001f);
}

void Health_Handler::food_eating() {
    if (cat_anim) cat_anim->SetTrigger("eat");
    if (gameObject()->activeInHierarchy()) StartRoutine(EatLater());
}

Routine Health_Handler::EatLater() {
    co_await WaitSeconds(5);
    Health += 10;
    ShowHealth();
}

}  // namespace tabby::game
