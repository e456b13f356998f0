// Atmtrigger: the cash machine of the town. When the player steps up to it, `atmpanel` opens;
// 0.5 s later its box collider turns off (it fires once) and the guiding `arrow` goes; 6 s
// after that the `stars` around it go too.
#pragma once
#include "engine/core/component.h"
#include "engine/core/game_object.h"

namespace tabby::game {

class Atmtrigger : public Behaviour {
public:
    Ref<GameObject> atmpanel;
    Ref<GameObject> arrow;
    Ref<GameObject> stars;

    void OnTriggerEnter(Collider* other) override;

    TABBY_COMPONENT(Atmtrigger, FIELDS(atmpanel, arrow, stars))

private:
    Routine Wrap();
};

}  // namespace tabby::game
