/*
 * Settles a claim to a shared instance outside the template, working in the world that owns the
 * claimant's object and falling back on the current world when that object has none.
 */
#include "engine/core/single_instance.h"

#include "engine/core/component.h"
#include "engine/core/game_object.h"
#include "engine/core/world.h"

namespace tabby::detail {

bool ClaimInstance(Component* current, Component* self, InstanceLifetime lifetime) {
    if (!self) return false;
    GameObject* go = self->gameObject();
    World* world = go->world() ? go->world() : World::Current();
    if (current && current != self) {
        if (world) world->Destroy(go);
        return false;
    }
    if (lifetime == InstanceLifetime::Persistent && world) world->DontDestroyOnLoad(go);
    return true;
}

}  // namespace tabby::detail
