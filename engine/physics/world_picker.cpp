/*
 * Finds the object under a screen point by casting a ray into the current physics world.
 */
#include "engine/physics/world_picker.h"

#include "engine/core/game_object.h"
#include "engine/input/input_system.h"
#include "engine/physics/collider.h"
#include "engine/physics/physics.h"
#include "engine/render/camera.h"

namespace tabby {

GameObject* PickWorldObject(Vec2 screenPoint) {
    Camera* cam = Camera::main();
    PhysicsWorld* sim = CurrentPhysics();
    if (!cam || !sim) return nullptr;
    Ray ray = cam->ScreenPointToRay(Vec3(screenPoint, 0));
    // A layer must be in both masks to be hit.
    uint32_t mask = uint32_t(cam->cullingMask) & LayerMask::kDefaultRaycastLayers;
    RaycastHit hit;
    if (!sim->Raycast(ray, hit, cam->farClipPlane, mask)) return nullptr;
    return hit.gameObject();
}

// The callback keeps no reference to `world`: each pick looks up the main camera and current
// physics again.
void InstallWorldPicker(World& world) { world.GetSystem<InputSystem>()->SetWorldPicker(PickWorldObject); }

}  // namespace tabby
