// SelectedDogShow: shows the dog the player chose ("SelectedDog") among `dogs` (one object per
// dog, by index) each time its object becomes active; the others are hidden. A stored dog
// beyond the list is logged and clamped.
#pragma once
#include <vector>

#include "engine/core/component.h"
#include "engine/core/game_object.h"

namespace tabby::game {

class SelectedDogShow : public Behaviour {
public:
    std::vector<Ref<GameObject>> dogs;

    void OnEnable() override;

    TABBY_COMPONENT(SelectedDogShow, FIELDS(dogs))
};

}  // namespace tabby::game
