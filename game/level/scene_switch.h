// scene_switch: a scene switch of the content: a flag and a scene number, kept as the scene gives them (nothing acts on
// it).
#pragma once
#include "engine/core/component.h"

namespace tabby::game {

class scene_switch : public Behaviour {
public:
    bool isSwitch = false;
    int sceneNo = 0;
    TABBY_COMPONENT(scene_switch, FIELDS(isSwitch, sceneNo))
};

}  // namespace tabby::game
