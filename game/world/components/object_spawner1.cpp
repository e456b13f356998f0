/*
 * Instantiates the object under this transform and resets its local pose; each activation adds
 * another copy, and none is removed here.
 */
#include "game/world/components/object_spawner1.h"

#include "engine/core/transform.h"
#include "engine/core/world.h"

namespace tabby::game {

void ObjectSpawner1::OnEnable() {
    if (!objectToSpawn) return;
    GameObject* copy = Instantiate(objectToSpawn.get(), transform());
    if (!copy) return;
    copy->transform()->setLocalPosition({0, 0, 0});
    copy->transform()->setLocalRotation(QuatIdentity());
}

}  // namespace tabby::game
