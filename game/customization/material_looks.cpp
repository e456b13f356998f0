/*
 * Sets one texture in two slots of a material, skipping nulls.
 */
#include "game/customization/material_looks.h"

namespace tabby::game {

void PutLook(Material* m, Texture* look) {
    if (!m || !look) return;
    m->setMainTexture(look);
    m->SetTexture("_EmissionMap", look);
}

}  // namespace tabby::game
