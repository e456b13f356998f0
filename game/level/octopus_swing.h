// octopus_swing: the octopus ride of the park. `On_swing()` starts a ride: the ride's object restarts its
// animation and the riding cat (`Cat`) shows. The first one created is `instance`, which the
// ride's Swings_Scene trigger starts.
//
// Designer-set fields:
//   Cat  the cat riding (shown when the ride starts)
#pragma once
#include "engine/core/component.h"
#include "engine/core/game_object.h"

namespace tabby::game {

class octopus_swing : public Behaviour {
public:
    Ref<GameObject> Cat;
    static inline Ref<octopus_swing> instance;  // the first one created (while it lives)

    void On_swing();
    void Awake() override;

    TABBY_COMPONENT(octopus_swing, FIELDS(Cat), METHODS(On_swing))
};

}  // namespace tabby::game
