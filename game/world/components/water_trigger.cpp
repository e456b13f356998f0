/*
 * Answers the player's contact with three independent changes, each skipped when its object is
 * missing.
 */
#include "game/world/components/water_trigger.h"

#include "engine/render/renderer.h"
#include "game/level/gameplay_script_handler.h"
#include "game/world/components/internal/contacts.h"

namespace tabby::game {

void WaterTrigger::OnTriggerEnter(Collider* other) {
    if (!IsPlayer(other)) return;
    // Only the renderer is disabled, not the object, so this component stays active and a later
    // entry runs the same steps again.
    if (auto* mesh = gameObject()->GetComponent<MeshRenderer>()) mesh->setEnabled(false);
    if (auto* c = Gameplay_Script_Handler::gsh.get())
        if (c->thirdPersonControl) c->thirdPersonControl->SetActive(false);
    if (SprayWater) SprayWater->SetActive(true);
}

}  // namespace tabby::game
