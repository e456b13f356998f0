// change_mat: Change_material() puts `_mat` on `mesh` (its first material slot), as a party
// outfit or a wet coat is swapped in by level content.
#pragma once
#include "engine/core/component.h"
#include "engine/render/renderer.h"

namespace tabby::game {

class change_mat : public Behaviour {
public:
    Ref<Renderer> mesh;
    Ref<Material> _mat;

    void Change_material();

    TABBY_COMPONENT(change_mat, FIELDS(mesh, _mat), METHODS(Change_material))
};

}  // namespace tabby::game
