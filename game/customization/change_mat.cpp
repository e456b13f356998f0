/*
 * Assigns a shared material to one renderer slot, skipping an unset mesh.
 */
#include "game/customization/change_mat.h"

namespace tabby::game {

void change_mat::Change_material() {
    if (mesh) mesh->SetSharedMaterial(_mat.get(), 0);
}

}  // namespace tabby::game
