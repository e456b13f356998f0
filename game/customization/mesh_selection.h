// mesh_selection: dresses a family member for the story level being played. Shortly after its
// object becomes active, and on Set_mesh(), it reads the mother's outfit number of the current
// story definition (level_model) and puts one of two texture pairs on two materials: outfit 0
// takes _tex[0] and _tex[1], any other outfit _tex[2] and _tex[3] (on _mats[0] and _mats[1], as
// main texture and "_EmissionMap").
//
// Designer-set fields:
//   _mats   the two materials dressed (the outfit's, the hair's)
//   _tex    the two pairs: 0 and 1 for outfit 0, 2 and 3 for the other
#pragma once
#include <vector>

#include "engine/core/component.h"
#include "engine/render/material.h"

namespace tabby::game {

class mesh_selection : public Behaviour {
public:
    std::vector<Ref<Material>> _mats;
    std::vector<Ref<Texture>> _tex;
    static inline Ref<mesh_selection> instance;  // the first one created

    void Set_mesh();

    void Awake() override;
    void OnEnable() override;

    TABBY_COMPONENT(mesh_selection, FIELDS(_mats, _tex), METHODS(Set_mesh))

private:
    Routine Dress();
};

}  // namespace tabby::game
