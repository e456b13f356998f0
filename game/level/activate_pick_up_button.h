// ActivatePickUpButton: shows the pick-up button while something that can be picked up (an
// object tagged "PickUp") comes into reach, and hides it when anything leaves the volume.
//
// Designer-set fields:
//   grab  the pick-up button
#pragma once
#include "engine/core/component.h"
#include "engine/ui/button.h"
#include "game/level/content_rules.h"

namespace tabby::game {

class ActivatePickUpButton : public Behaviour {
public:
    Ref<Button> grab;

    void Awake() override;
    void OnTriggerEnter(Collider* other) override;
    void OnTriggerExit(Collider* other) override;
    void CheckRules(ContentRules& r) const { r.Require(bool(grab), "grab"); }

    TABBY_COMPONENT(ActivatePickUpButton, FIELDS(grab))
};

}  // namespace tabby::game
