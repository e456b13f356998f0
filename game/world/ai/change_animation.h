// change_animation: a stop on the mother's walking track. When she (a collider tagged "Mom_AI")
// enters its trigger volume she leaves the track (`dolly_cart` off), her body turns kinematic
// and she walks to the stop's place over 1 s; then she takes the stop's rotation, plays the
// action named by `anim_name` for `delay` seconds, and walks on (track on, body back to
// normal, "walking" on). The stop can catch her again 5 s after she left. Deactivating the stop
// in the middle of the action releases her the same way (and arms the stop for its next
// activation).
//
// Designer-set fields: dolly_cart, Mom, delay, anim_name, OtherFunctions (run as she walks on),
// OtherFunctions2 (run as she arrives); Mom_anim and trigger_collider are taken on the first
// frame; mom_rigid is kept but not read.
#pragma once
#include <string>

#include "engine/anim/animator.h"
#include "engine/core/component.h"
#include "engine/core/game_object.h"
#include "engine/motion/dolly_cart.h"
#include "engine/physics/collider.h"
#include "engine/physics/rigidbody.h"

namespace tabby::game {

class change_animation : public Behaviour {
public:
    static constexpr double kApproachSeconds = 1;
    static constexpr double kRearmSeconds = 5;

    Ref<DollyCart> dolly_cart;
    Ref<GameObject> Mom;
    float delay = 0;
    std::string anim_name;
    Ref<Animator> Mom_anim;
    Ref<Rigidbody> mom_rigid;
    Ref<Collider> trigger_collider;
    ActionList OtherFunctions;
    ActionList OtherFunctions2;

    void CallOtherFunctions() { OtherFunctions.Invoke(); }
    void CallOtherFunctions1() { OtherFunctions2.Invoke(); }

    // True while the mother is held at this stop.
    bool holding() const { return holding_; }

    void Start() override;
    void OnTriggerEnter(Collider* other) override;
    void OnDisable() override;

    TABBY_COMPONENT(change_animation,
                    FIELDS(dolly_cart, Mom, delay, anim_name, Mom_anim, mom_rigid, trigger_collider, OtherFunctions,
                           OtherFunctions2),
                    METHODS(CallOtherFunctions, CallOtherFunctions1))

private:
    Routine StopRoutine();
    void SetMomKinematic(bool k);
    void Release();
    void Rearm();
    bool holding_ = false;
    bool colliderOff_ = false;  // this stop switched its trigger off and has not switched it on
};

}  // namespace tabby::game
