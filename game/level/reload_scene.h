// ReloadScene: a button that loads scene `index` in place of the scenes now loaded.
//
// Designer-set fields:
//   index  the scene number to load
#pragma once
#include "engine/core/component.h"

namespace tabby::game {

class ReloadScene : public Behaviour {
public:
    int index = 0;

    void Reload_Scene();

    TABBY_COMPONENT(ReloadScene, FIELDS(index), METHODS(Reload_Scene))
};

}  // namespace tabby::game
