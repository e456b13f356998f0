// ball_scene: the ball game's opening shots. Each time its object becomes active: 2 s later the
// first shot gives way to the second, 1.2 s after that to the third.
//
// Designer-set fields:
//   scene1, scene2, scene3  the shots, in order
#pragma once
#include "engine/core/component.h"
#include "engine/core/game_object.h"

namespace tabby::game {

class ball_scene : public Behaviour {
public:
    Ref<GameObject> scene1, scene2, scene3;

    void OnEnable() override;

    TABBY_COMPONENT(ball_scene, FIELDS(scene1, scene2, scene3))

private:
    Routine Shots();
};

}  // namespace tabby::game
