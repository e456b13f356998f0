/*
 * Lists a light in the registry on enable, delists it on disable.
 */
#include "engine/render/light.h"

namespace tabby {

void Light::OnEnable() { LightRegistry::Enlist(this); }
void Light::OnDisable() { LightRegistry::Delist(this); }

}  // namespace tabby
