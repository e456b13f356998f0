/*
 * Moves the player toward `pos_rot` in a single step on entry; there is no per-frame follow-up.
 */
#include "game/level/player_rotation.h"

#include <algorithm>

#include "engine/core/clock.h"
#include "game/level/player_contact.h"

namespace tabby::game {

void player_rotation::Awake() { LogContentRules(*this); }

void player_rotation::Set_Pos(GameObject* pos) {
    if (!pos) return;
    transform()->setPosition(pos->transform()->position());
    transform()->setRotation(pos->transform()->rotation());
}

void player_rotation::OnTriggerEnter(Collider* other) {
    if (!IsPlayerContact(other) || !pos_rot) return;
    Transform* p = other->gameObject()->transform();
    // The cap at 1 keeps a long frame from overshooting: 0.02 s gives 0.06, so a player 10 units
    // away moves 0.6.
    const float t = std::min(1.0f, 3.0f * Time::deltaTime());
    p->setPosition(p->position() + (pos_rot->position() - p->position()) * t);
    p->setLocalRotation(pos_rot->rotation());
}

}  // namespace tabby::game
