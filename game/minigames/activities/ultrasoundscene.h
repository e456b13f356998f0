// ultrasoundscene: the vet's check-up. Each time its object becomes active: 3 s later the vet in
// the chair starts moving (its animator is enabled), 2.5 s after that the chair shot gives way
// to the scan.
//
// Designer-set fields:
//   doctor_on_chair    the vet in the chair (its Animator starts disabled)
//   doctor_ultrasound  the vet at the scanner
#pragma once
#include "engine/core/component.h"
#include "engine/core/game_object.h"
#include "game/level/content_rules.h"

namespace tabby::game {

class ultrasoundscene : public Behaviour {
public:
    Ref<GameObject> doctor_on_chair;
    Ref<GameObject> doctor_ultrasound;

    void Awake() override;
    void OnEnable() override;
    void CheckRules(ContentRules& r) const;

    TABBY_COMPONENT(ultrasoundscene, FIELDS(doctor_on_chair, doctor_ultrasound))

private:
    Routine CheckUp();
};

}  // namespace tabby::game
