/*
 * Turns one player contact into a timed hand-over from car to cat. OnTriggerEnter stops the car
 * and starts GetOut, which swaps the objects in steps separated by waits. handingOver_ is held
 * from the contact until the last step, so two sequences cannot overlap.
 */
#include "game/level/controls_switching.h"

#include "engine/core/log.h"
#include "engine/physics/rigidbody.h"
#include "engine/prefs/prefs.h"
#include "game/core/pref_keys.h"
#include "game/level/player_contact.h"
#include "game/level/switch_objects.h"

namespace tabby::game {

namespace {
void Serve(const Ref<Animator>& a) {
    if (a) a->SetBool("Serve", true);
}
}  // namespace

void controls_switching::CheckRules(ContentRules& r) const {
    r.Require(bool(car), "car");
    r.Require(bool(player), "player");
    r.Require(bool(player_cam), "player_cam");
    r.Require(bool(pos), "pos");
    // The dog list is required just for the injured-dog variant, because GetOut does not read it
    // otherwise.
    if (isInjuredDog) r.NotEmpty(dog.size(), "dog");
}

void controls_switching::Awake() { LogContentRules(*this); }

void controls_switching::OnTriggerEnter(Collider* other) {
    // Once under way the hand-over finishes; a second contact (the car backing in again) is ignored.
    if (!IsPlayerContact(other) || handingOver_) return;
    handingOver_ = true;
    // Hides the first child at once, while the object itself stays active until the end of GetOut.
    if (transform()->childCount() > 0) transform()->GetChild(0)->gameObject()->SetActive(false);
    if (car)
        if (auto* rb = car->GetComponent<Rigidbody>()) rb->SetKinematic(true);
    StartRoutine(GetOut());
}

Routine controls_switching::GetOut() {
    if (isInjuredDog) {
        SetActiveIfSet(player, true);
        Serve(anim);
    }
    SetActiveIfSet(fade_in_out, true);
    co_await WaitSeconds(0.8);
    // In the plain variant the cat is placed before the activation below, so it does not appear at
    // its old place first.
    if (player && pos) {
        player->transform()->setPosition(pos->position());
        player->transform()->setRotation(pos->rotation());
    }
    if (player_cam && pos) player_cam->transform()->setPosition(pos->position());
    SetActiveIfSet(car_controls, false);
    SetActiveIfSet(car_cam, false);
    SetActiveIfSet(player, true);
    SetActiveIfSet(player_cam, true);
    SetActiveIfSet(player_controls, true);
    if (isInjuredDog) {
        // Without an injured dog the car stays visible where it stopped.
        SetActiveIfSet(car, false);
        const int n = Prefs::GetInt(PrefKeys::SelectedDog, 0);
        // The stored number is checked against the list: with three dogs 0 to 2 are accepted,
        // while 3 or -1 is logged and shows no dog.
        if (n >= 0 && n < int(dog.size()))
            SetActiveIfSet(dog[size_t(n)], true);
        else
            LogError("controls_switching on '" + gameObject()->name() + "': no dog number " + std::to_string(n));
        Serve(anim);
    }
    co_await WaitSeconds(1);
    if (player_cam && player_cam->transform()->childCount() > 0)
        player_cam->transform()->GetChild(0)->setLocalRotation(QuatIdentity());
    SetActiveIfSet(nextTrigger, true);
    SetActiveIfSet(fade_in_out, false);
    // Cleared before the object goes inactive, so a later reactivation can accept a contact again.
    handingOver_ = false;
    gameObject()->SetActive(false);
}

}  // namespace tabby::game
