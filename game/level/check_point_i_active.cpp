/*
 * Looks the route up once on waking and reports the player's passing to it.
 */
#include "game/level/check_point_i_active.h"

#include "engine/core/game_object.h"
#include "engine/core/log.h"
#include "game/level/player_contact.h"

namespace tabby::game {

void checkPointIActive::Awake() {
    // Starting at the parent skips a checkPointManger on this object itself; a root object finds
    // none.
    Transform* up = transform()->parent();
    CAR = Ref<checkPointManger>(up ? up->gameObject()->GetComponentInParent<checkPointManger>() : nullptr);
    if (!CAR) LogError("checkPointIActive on '" + gameObject()->name() + "': no checkPointManger among its parents");
}

void checkPointIActive::OnTriggerEnter(Collider* other) {
    if (!IsPlayerContact(other)) return;
    // Without a route the checkpoint still switches off.
    if (auto* route = CAR.get()) route->NextCheckpoint();
    gameObject()->SetActive(false);
}

}  // namespace tabby::game
