// CollisionHandler: on the player character of destruction levels. Touching a marked object
// (ObjectType) counts it once for its task, shows the task pop-up for the level's first three
// task kinds, and pays the object's reward into the running coin totals shown in the level
// (shown from the moment the handler is enabled).
// Breakable objects read `Damage` to know how much a contact with the player wears them down.
//
// Designer-set fields:
//   Coin_Anim    template of the coin pop-up, copied under Coin_Panel per paid pickup
//   Coin_Panel   parent of the coin pop-ups
//   Damage       health a breakable object loses per contact (34)
#pragma once
#include "engine/core/component.h"
#include "engine/core/game_object.h"

namespace tabby::game {

class ObjectType;

class CollisionHandler : public Behaviour {
public:
    int levelCoins = 0;  // coins picked up in this level
    int totalCoins = 0;  // running total shown
    Ref<GameObject> Coin_Anim;
    Ref<GameObject> Coin_Panel;
    int Damage = 34;

    // A pickup of the object carrying `hit` (what entering its trigger does).
    void Pickup(ObjectType* hit);
    // Writes the running totals into the gameplay controller's coin texts.
    void ShowTotals();

    void OnEnable() override;
    void Start() override;
    void OnTriggerEnter(Collider* other) override;

    TABBY_COMPONENT(CollisionHandler, FIELDS(levelCoins, totalCoins, Coin_Anim, Coin_Panel, Damage))
};

}  // namespace tabby::game
