// showScratches: scratches that heal under a bandage. On its first frame `Scratches` shows;
// each time its object becomes active with `showBandage` set, `delay` seconds later the
// scratches go and `bandage` (optional) shows.
#pragma once
#include "engine/core/component.h"
#include "engine/core/game_object.h"

namespace tabby::game {

class showScratches : public Behaviour {
public:
    Ref<GameObject> Scratches;
    Ref<GameObject> bandage;
    float delay = 0;
    bool showBandage = false;

    void OnEnable() override;
    void Start() override;

    TABBY_COMPONENT(showScratches, FIELDS(Scratches, bandage, delay, showBandage))

private:
    Routine Bandage();
};

}  // namespace tabby::game
