// Ball_Shoot: the kick of the ball game. `Shoot()` puts a copy of the ball at the spawn point,
// kicks it along the spawn point's forward direction with `Force` (an impulse), and plays the
// kicker's "shoot" animation, back to "Idle" 2 s later. The ball kicked last is `Ball_ref`.
//
// Designer-set fields:
//   Ball         the ball template (with a Rigidbody)
//   Spawn_point  where the ball is kicked from, and which way
//   Force        the kick's impulse
//   player       the kicker (an Animator with "shoot" and "Idle")
#pragma once
#include "engine/core/component.h"
#include "engine/core/game_object.h"
#include "game/level/content_rules.h"

namespace tabby::game {

class Ball_Shoot : public Behaviour {
public:
    Ref<GameObject> Ball;
    Ref<GameObject> Ball_ref;  // the ball kicked last
    Ref<Transform> Spawn_point;
    float Force = 0;
    Ref<GameObject> player;

    void Shoot();
    void Awake() override;
    void CheckRules(ContentRules& r) const;

    TABBY_COMPONENT(Ball_Shoot, FIELDS(Ball, Ball_ref, Spawn_point, Force, player), METHODS(Shoot))

private:
    Routine Kick();
};

}  // namespace tabby::game
