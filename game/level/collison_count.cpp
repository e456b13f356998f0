/*
 * Counts player contacts and passes the running count to the controller until the limit is
 * reached.
 */
#include "game/level/collison_count.h"

#include "engine/physics/collider.h"
#include "game/level/gameplay_script_handler.h"

namespace tabby::game {

void Collison_count::OnTriggerEnter(Collider* other) {
    if (other && other->CompareTag("Player")) RegisterHit();
}

void Collison_count::RegisterHit() {
    if (isDestroyed) return;
    ++Count;
    NameofObj = gameObject()->name();
    if (auto* c = Gameplay_Script_Handler::gsh.get()) c->Show_Total_collisions(Count, Destroy_point, NameofObj);
    // With max_collisons at 3, the third hit is still reported and the fourth is ignored.
    if (Count >= max_collisons) isDestroyed = true;
}

}  // namespace tabby::game
