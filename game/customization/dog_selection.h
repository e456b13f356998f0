// dog_selection: the plain choice of the dog by button. dog_sel(i) stores "SelectedDog" = i,
// activates `next_trigger` and closes the choice (its own object).
#pragma once
#include "engine/core/component.h"
#include "engine/core/game_object.h"

namespace tabby::game {

class dog_selection : public Behaviour {
public:
    Ref<GameObject> next_trigger;

    void dog_sel(int i);

    TABBY_COMPONENT(dog_selection, FIELDS(next_trigger), METHODS(dog_sel))
};

// Stores the chosen dog ("SelectedDog"); a negative index is logged and not stored.
bool StoreSelectedDog(int i, const char* who);

}  // namespace tabby::game
