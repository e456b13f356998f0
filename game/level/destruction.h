// destruction: a breakable object. Contacts with the player wear it down by the player's
// `Damage` (three contacts break health 100); any other collision faster than `strength`
// breaks it at once; a click can break it; it can break by itself after `AutoDestTime`. At the
// break the whole look is swapped for the pieces, which are pushed apart, a coin can drop, and
// the object is removed `time` seconds later.
//
// Designer-set fields:
//   Chunks          the pieces (inactive until the break; each with a rigid body)
//   HidingObjs      shown while the object is whole
//   Health (100), ExplosionForce (200), ChunksRotation (20), strength (5)
//   BreakByClick    a press on the collider breaks it (once)
//   DestroyAftertime, time (15)   remove the object that long after the break
//   FX              break effect, activated at the break
//   AutoDestroy, AutoDestTime (2) break by itself that long after activation
//   Coin            template dropped half a unit above the object at the break (optional)
#pragma once
#include <vector>

#include "engine/core/component.h"
#include "engine/core/game_object.h"

namespace tabby::game {

class destruction : public Behaviour {
public:
    std::vector<Ref<GameObject>> Chunks;
    std::vector<Ref<GameObject>> HidingObjs;
    int Health = 100;
    float ExplosionForce = 200;
    float ChunksRotation = 20;
    float strength = 5;
    bool BreakByClick = false;
    bool DestroyAftertime = true;
    float time = 15;
    Ref<GameObject> FX;
    bool AutoDestroy = true;
    float AutoDestTime = 2;
    Ref<GameObject> Coin;

    void Crushing();
    void DestructObject();

    void OnEnable() override;
    void OnCollisionEnter(const Collision& c) override;
    void OnMouseDown() override;

    TABBY_COMPONENT(destruction,
                    FIELDS(Chunks, HidingObjs, Health, ExplosionForce, ChunksRotation, strength, BreakByClick,
                           DestroyAftertime, time, FX, AutoDestroy, AutoDestTime, Coin),
                    METHODS(Crushing, DestructObject))

    bool broken() const { return broken_; }

private:
    bool broken_ = false;  // an object breaks once (a later timer or contact changes nothing)
};

}  // namespace tabby::game
