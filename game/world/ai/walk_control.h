// walk_control: makes a companion walk while the player holds the movement stick. Each time its
// object becomes active the companion stands ("idle" on, "walking" off); every frame the stored
// "ispressing" (1 while the stick is held) switches it between walking and standing.
#pragma once
#include "engine/anim/animator.h"
#include "engine/core/component.h"

namespace tabby::game {

class walk_control : public Behaviour {
public:
    Ref<Animator> anim;  // default: the one on its own object

    void Awake() override;
    void OnEnable() override;
    void Update() override;

    TABBY_COMPONENT(walk_control, FIELDS(anim))

private:
    void Pose(bool walking);
};

}  // namespace tabby::game
