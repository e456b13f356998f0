// DollyCart: rides its object along a DollyPath at `speed` units per second (negative: backwards),
// `position` being the distance along the track. It places the object every frame and, with
// `updateRotation`, turns it to face the way it travels. With `startAtNearest` the ride starts
// where the track passes nearest to the object's place at its first frame. Disabled, the cart
// leaves its object alone; enabled again, it puts it back on the track at `position`.
// Without a track it does nothing (reported once).
#pragma once
#include "engine/core/component.h"
#include "engine/motion/dolly_path.h"

namespace tabby {

class DollyCart : public Behaviour {
public:
    Ref<DollyPath> path;
    float speed = 1;
    float position = 0;
    bool updateRotation = true;
    bool startAtNearest = false;

    // Puts the object on the track at `position` now.
    void Place();

    void OnEnable() override;
    void Start() override;
    void Update() override;

    TABBY_COMPONENT_OF(DollyCart, Behaviour, FIELDS(path, speed, position, updateRotation, startAtNearest),
                       METHODS(Place))

private:
    bool HasPath();
    bool reported_ = false;
};

}  // namespace tabby
