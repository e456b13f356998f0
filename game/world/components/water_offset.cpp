/*
 * Start picks one material slot and keeps that material in mat; Update advances offset and writes
 * it to the material each frame.
 */
#include "game/world/components/water_offset.h"

#include "engine/core/clock.h"
#include "engine/core/game_object.h"
#include "engine/core/log.h"
#include "engine/render/renderer.h"

namespace tabby::game {

void water_offset::Start() {
    auto* r = gameObject()->GetComponent<Renderer>();
    const int slot = isNotPool ? 0 : 1;
    // Slots count from 0, so slot 1 needs at least two materials.
    if (!r || r->materialCount() <= slot) {
        LogError("water_offset on '" + gameObject()->name() + "' needs a renderer with " + std::to_string(slot + 1) +
                 " material(s); the water stands still");
        setEnabled(false);
        return;
    }
    // Replaces whatever was set in mat beforehand.
    mat = Ref<Material>(r->instanceMaterials()[size_t(slot)]);
}

void water_offset::Update() {
    Material* m = mat.get();
    if (!m) return;
    // Speed 5 adds 0.5 per second of game time, taking the default 3.11 to 3.61 after one second.
    offset += Time::deltaTime() * speed / 10;
    m->setMainTextureOffset({1.98f, offset});
}

}  // namespace tabby::game
