// The world picker: the object whose collider a ray from the main camera through a screen point
// hits first (within the camera's far plane, on layers the camera draws, ray-ignoring layer
// skipped), or null. The physics world installs it into the input system's pointer routing.
#pragma once
#include "engine/core/math.h"

namespace tabby {

class GameObject;
class World;

GameObject* PickWorldObject(Vec2 screenPoint);
// Installs PickWorldObject as `world`'s pointer picker (done when the first collider joins).
void InstallWorldPicker(World& world);

}  // namespace tabby
