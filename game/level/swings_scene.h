// Swings_Scene: the spot where the cat gets on a park ride. When the player enters it, the ride
// starts (the octopus with `isOct`, else the merry-go-round), its cutscene shows and the spot
// switches itself off.
//
// Designer-set fields:
//   isOct     the octopus ride (else the merry-go-round)
//   CutScene  the ride's cutscene (optional)
#pragma once
#include "engine/core/component.h"
#include "engine/core/game_object.h"

namespace tabby::game {

class Swings_Scene : public Behaviour {
public:
    bool isOct = false;
    Ref<GameObject> CutScene;

    void OnTriggerEnter(Collider* other) override;

    TABBY_COMPONENT(Swings_Scene, FIELDS(isOct, CutScene))
};

}  // namespace tabby::game
