// Change_Dress_runTime: changes a parent's outfit during a story level. Change_dress() writes
// `index` into the current story definition's father's outfit number (`dad` set) or mother's,
// then re-dresses the mesh_selection of `mom` and of `player` (only the mother's number picks
// the textures).
//
// Designer-set fields: index, mom, player (objects carrying a mesh_selection), dad.
#pragma once
#include "engine/core/component.h"
#include "engine/core/game_object.h"

namespace tabby::game {

class Change_Dress_runTime : public Behaviour {
public:
    int index = 0;
    Ref<GameObject> mom;
    Ref<GameObject> player;
    bool dad = false;

    void Change_dress();

    TABBY_COMPONENT(Change_Dress_runTime, FIELDS(index, mom, player, dad), METHODS(Change_dress))
};

}  // namespace tabby::game
