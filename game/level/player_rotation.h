// player_rotation: lines the player up at a spot (a seat, a ride). When the player enters its
// volume, the player moves part of the way to `pos_rot` (min(1, 3 x the frame time)) and takes
// its rotation; it does so every time. `Set_Pos(pos)` moves this spot to another place.
//
// Designer-set fields:
//   pos_rot  where the player is lined up
#pragma once
#include "engine/core/component.h"
#include "engine/core/game_object.h"
#include "game/level/content_rules.h"

namespace tabby::game {

class player_rotation : public Behaviour {
public:
    Ref<Transform> pos_rot;

    void Set_Pos(GameObject* pos);
    void Awake() override;
    void OnTriggerEnter(Collider* other) override;
    void CheckRules(ContentRules& r) const { r.Require(bool(pos_rot), "pos_rot"); }

    TABBY_COMPONENT(player_rotation, FIELDS(pos_rot), METHODS(Set_Pos))
};

}  // namespace tabby::game
