// Collison_count: counts the player's hits on an object that takes several, and reports each
// to the gameplay controller's hit-count line.
//
// Designer-set fields:
//   Destroy_point   points added to the level's hit points per hit
//   max_collisons   hits after which the object stops counting (3)
#pragma once
#include <string>

#include "engine/core/component.h"

namespace tabby::game {

class Collison_count : public Behaviour {
public:
    int Count = 0;
    int Destroy_point = 0;
    int max_collisons = 3;
    std::string NameofObj;
    bool isDestroyed = false;

    // One hit by the player (what a trigger contact of a "Player" collider does).
    void RegisterHit();
    void OnTriggerEnter(Collider* other) override;

    TABBY_COMPONENT(Collison_count, FIELDS(Count, Destroy_point, max_collisons, NameofObj, isDestroyed),
                    METHODS(RegisterHit))
};

}  // namespace tabby::game
