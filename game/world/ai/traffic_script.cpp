/*
 * Both trigger callbacks go through SetMoving, which switches the listed components themselves; no
 * earlier state is remembered, so leaving also enables movers that were off before.
 */
#include "game/world/ai/traffic_script.h"

#include "engine/physics/collider.h"

namespace tabby::game {

void TrafficScript::SetMoving(bool on) {
    for (auto& w : wheels)
        if (Behaviour* b = w.get()) b->setEnabled(on);
}

void TrafficScript::OnTriggerEnter(Collider* other) {
    if (other && other->CompareTag("Player")) SetMoving(false);
}

void TrafficScript::OnTriggerExit(Collider* other) {
    if (other && other->CompareTag("Player")) SetMoving(true);
}

}  // namespace tabby::game
