/*
 * Sorts player contacts into floors, which hide another floor, and doors, which record their
 * indices.
 */
#include "game/world/components/collisoin_detect.h"

#include "engine/physics/collision.h"
#include "game/core/game_constants.h"

namespace tabby::game {

void CollisoinDetect::OnCollisionEnter(const Collision& c) {
    if (!c.CompareTag("Player")) return;
    if (floor) {
        if (other_floor) other_floor->SetActive(false);
        return;
    }
    Transform* t = transform();
    GameConstants::doorNo = t->GetSiblingIndex();
    // The house sits two levels above the door; without a grandparent the number falls back to 0.
    Transform* house = t->parent() ? t->parent()->parent() : nullptr;
    GameConstants::HouseNo = house ? house->GetSiblingIndex() : 0;
}

}  // namespace tabby::game
