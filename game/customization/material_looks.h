// Looks on shared materials: a look (a cat's fur, an outfit) is one texture put on a material as
// its main texture and its "_EmissionMap", so everything drawn with that material changes.
#pragma once
#include "engine/render/material.h"

namespace tabby::game {

// Puts `look` on `m` as main texture and "_EmissionMap" (nothing when either is missing).
void PutLook(Material* m, Texture* look);

}  // namespace tabby::game
