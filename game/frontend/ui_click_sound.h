// UiClickSound: the button click for dialogs made as prefabs. A prefab cannot name the menu's
// controller or the sound manager of the scene it is placed in, so its buttons call Click()
// on this component (on the prefab's own root), which plays the click of the game's sound
// manager (nothing when there is none).
#pragma once
#include "engine/core/component.h"

namespace tabby::game {

class UiClickSound : public Behaviour {
public:
    void Click();
    TABBY_COMPONENT(UiClickSound, FIELDS() METHODS(Click))
};

}  // namespace tabby::game
