// SimpleTalk: the talk zone around a family member (a trigger volume on the character's
// object). Once a talk option was picked ("option_selected" 1), the player staying in the zone
// makes the character speak: the speech bubbles (`show_dialogue_on_head`) over the character
// and over the player are enabled, and with `lookAt` the character starts turning toward
// whoever stays in the zone. When the player leaves, the turning stops and both bubbles go.
//
// Designer-set fields:
//   lookAt   turn the character toward the player
//   damping  turn rate (the share of the remaining turn per second)
//   loop     kept for the content; nothing reads it
// `playerIn` and `tolook` are cleared when the player leaves.
#pragma once
#include "engine/core/component.h"
#include "engine/core/math.h"

namespace tabby::game {

class SimpleTalk : public Behaviour {
public:
    bool loop = false;
    bool lookAt = true;
    float damping = 3.5f;
    bool playerIn = false;
    bool tolook = false;

    // Turns the character at once to face `target` (its x and z, at the character's height).
    void LookAtIgnoreHeight(const Vec3& target);
    // One step of the turn toward `target`, by the share (step time x damping) of the way.
    void smoothLookAtIgnoreHeight(const Vec3& target);

    void Awake() override;
    void OnTriggerStay(Collider* other) override;
    void OnTriggerExit(Collider* other) override;
    void OnDestroy() override;

    TABBY_COMPONENT(SimpleTalk, FIELDS(loop, lookAt, damping, playerIn, tolook))
};

}  // namespace tabby::game
