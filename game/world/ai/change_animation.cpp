/*
 * Holds the mother at a stop in a timed routine: the trigger takes her off the track, the routine
 * poses and releases her, and a later step arms the trigger again. `holding_` covers the hold
 * itself and `colliderOff_` the longer time until the trigger is back, so deactivation can undo
 * whichever part is still open.
 */
#include "game/world/ai/change_animation.h"

#include "engine/core/transform.h"
#include "engine/tween/transform_tweens.h"
#include "game/world/ai/internal/animator_calls.h"

namespace tabby::game {

void change_animation::Start() {
    if (!Mom) return;
    Mom_anim = Ref<Animator>(Mom->GetComponentInChildren<Animator>(true));
    trigger_collider = Ref<Collider>(gameObject()->GetComponent<Collider>());
}

void change_animation::SetMomKinematic(bool k) {
    if (!Mom) return;
    if (auto* body = Mom->GetComponent<Rigidbody>()) body->isKinematic = k;
}

void change_animation::OnTriggerEnter(Collider* other) {
    if (!other || !other->CompareTag("Mom_AI") || holding_) return;
    holding_ = true;
    if (dolly_cart) dolly_cart->setEnabled(false);
    if (trigger_collider) {
        trigger_collider->setEnabled(false);
        // Remembered so that `Rearm` switches on only a collider that this stop switched off.
        colliderOff_ = true;
    }
    SetMomKinematic(true);
    if (Mom) TweenMove(Mom->transform(), transform()->position(), float(kApproachSeconds)).SetTarget(Mom.get());
    OtherFunctions2.Invoke();
    StartRoutine(StopRoutine());
}

Routine change_animation::StopRoutine() {
    co_await WaitSeconds(kApproachSeconds);
    if (Mom) Mom->transform()->setRotation(transform()->rotation());
    SetAnimBool(Mom_anim, "walking", false);
    if (!anim_name.empty()) SetAnimBool(Mom_anim, anim_name, true);
    co_await WaitSeconds(delay);
    Release();
    // She is already released here, but the collider stays off so that she can leave the volume
    // uncaught. With a `delay` of 3 she is caught at 0 s, released at 4 s, and the stop is armed
    // at 9 s.
    co_await WaitSeconds(kRearmSeconds);
    Rearm();
}

void change_animation::Rearm() {
    if (colliderOff_ && trigger_collider) trigger_collider->setEnabled(true);
    colliderOff_ = false;
}

void change_animation::Release() {
    holding_ = false;
    SetMomKinematic(false);
    if (dolly_cart) dolly_cart->setEnabled(true);
    OtherFunctions.Invoke();
    if (!anim_name.empty()) SetAnimBool(Mom_anim, anim_name, false);
    SetAnimBool(Mom_anim, "walking", true);
}

void change_animation::OnDisable() {
    // Switched off while she is held: she walks on at once. Its routine ends here, so the stop
    // is armed again for when it is switched on.
    if (holding_) Release();
    Rearm();
}

}  // namespace tabby::game
