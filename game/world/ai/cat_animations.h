// cat_animations: cycles the idle poses of a cat character. From its first frame the float
// "IdleAnim" steps through variants 0 to 6, one every 3 s, starting at `ran`; "OnGround" is held
// on until the first step has passed after each activation. A collider tagged "pick" entering
// its trigger volume fires "pick". The cycle starts once: deactivating the object ends it.
#pragma once
#include "engine/anim/animator.h"
#include "engine/core/component.h"

namespace tabby::game {

class cat_animations : public Behaviour {
public:
    static constexpr float kVariants = 7;
    static constexpr double kStepSeconds = 3;

    Ref<Animator> anim;  // default: the one on its own object or below
    float ran = 0;
    bool once = false;

    void Awake() override;
    void OnEnable() override;
    void Start() override;
    void Update() override;
    void OnTriggerEnter(Collider* other) override;

    TABBY_COMPONENT(cat_animations, FIELDS(anim, ran, once))

private:
    Routine IdleCycle();
};

}  // namespace tabby::game
