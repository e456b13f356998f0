/*
 * Drives the animator from an endless routine that steps the idle pose, while the per-frame update
 * holds the ground flag until that routine raises `once`.
 */
#include "game/world/ai/cat_animations.h"

#include "engine/core/game_object.h"
#include "engine/physics/collider.h"
#include "game/world/ai/internal/animator_calls.h"

namespace tabby::game {

void cat_animations::Awake() {
    if (!anim) anim = Ref<Animator>(gameObject()->GetComponentInChildren<Animator>(true));
}

void cat_animations::OnEnable() {
    once = false;
    SetAnimBool(anim, "OnGround", true);
    SetAnimFloat(anim, "IdleAnim", ran);
}

void cat_animations::Start() {
    SetAnimBool(anim, "OnGround", true);
    SetAnimFloat(anim, "IdleAnim", ran);
    StartRoutine(IdleCycle());
}

Routine cat_animations::IdleCycle() {
    for (;;) {
        // `ran` holds the variant to show next: a start at 5 shows 5, 6, 0, 1.
        if (ran == kVariants) ran = 0;
        SetAnimFloat(anim, "IdleAnim", ran);
        ran += 1;
        co_await WaitSeconds(kStepSeconds);
        // Ends the per-frame "OnGround" writes until the next activation clears the flag.
        once = true;
    }
}

void cat_animations::Update() {
    if (!once) SetAnimBool(anim, "OnGround", true);
}

void cat_animations::OnTriggerEnter(Collider* other) {
    if (other && other->CompareTag("pick")) SetAnimTrigger(anim, "pick");
}

}  // namespace tabby::game
