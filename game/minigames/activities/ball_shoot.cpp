/*
 * Kicks a fresh copy of the template each time, so the template itself is not pushed. Shoot()
 * creates the ball and applies the impulse at once, while the Kick() coroutine handles the timed
 * animation triggers. Ball_ref is how Goal_Counter finds the ball to destroy after a goal.
 */
#include "game/minigames/activities/ball_shoot.h"

#include "engine/anim/animator.h"
#include "engine/core/world.h"
#include "engine/physics/rigidbody.h"

namespace tabby::game {

namespace {
void Trigger(const Ref<GameObject>& who, const char* name) {
    if (!who) return;
    if (auto* a = who->GetComponentInChildren<Animator>()) a->SetTrigger(name);
}
}  // namespace

void Ball_Shoot::CheckRules(ContentRules& r) const {
    r.Require(bool(Ball), "Ball");
    r.Require(bool(Spawn_point), "Spawn_point");
    if (Ball && !Ball->GetComponent<Rigidbody>()) r.Problem("Ball has no Rigidbody to kick");
}

void Ball_Shoot::Awake() { LogContentRules(*this); }

void Ball_Shoot::Shoot() {
    if (!Ball || !Spawn_point) return;
    GameObject* ball = Instantiate(Ball.get(), Spawn_point->position(), Spawn_point->rotation());
    if (!ball) return;
    // A template kept inactive would give an inactive copy, so the copy is switched on before the
    // kick.
    ball->SetActive(true);
    Ball_ref = Ref<GameObject>(ball);
    StartRoutine(Kick());
    if (auto* rb = ball->GetComponent<Rigidbody>()) rb->AddForce(Spawn_point->forward() * Force, ForceMode::Impulse);
}

Routine Ball_Shoot::Kick() {
    Trigger(player, "shoot");
    co_await WaitSeconds(2);
    Trigger(player, "Idle");
}

}  // namespace tabby::game
