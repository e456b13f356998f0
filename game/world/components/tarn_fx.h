// TarnFx: glides its object to another object's place. LerpToTransform(destination) takes the
// object's world position and local rotation as the start and the destination's as the end;
// then every frame `fraction` grows by frame time x `speed` until it reaches 1, the object
// moving along the straight line and turning from start to end rotation (0.5 s at the default
// speed 2). Called again mid-move, the new move starts from where the object is.
#pragma once
#include "engine/core/component.h"
#include "engine/core/game_object.h"

namespace tabby::game {

class TarnFx : public Behaviour {
public:
    float speed = 2;
    Vec3 startPos{0, 0, 0};
    Vec3 endPos{0, 0, 0};
    Quat startRot = QuatIdentity();
    Quat endRot = QuatIdentity();
    float fraction = 1;

    void LerpToTransform(GameObject* destination);

    void Update() override;

    TABBY_COMPONENT(TarnFx, FIELDS(speed, startPos, endPos, startRot, endRot, fraction), METHODS(LerpToTransform))
};

}  // namespace tabby::game
