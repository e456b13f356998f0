// mouse_catching: where the cat catches the mouse. The first time the player enters its volume,
// the catch cutscene moves to the cat's place and shows (the material, when set, takes the
// catch texture), and the trigger switches itself off.
//
// Designer-set fields:
//   CutScene  the catch cutscene
//   _mat      a material that changes for the catch (optional)
//   _tex      the texture it takes
#pragma once
#include "engine/core/component.h"
#include "engine/core/game_object.h"
#include "engine/render/material.h"
#include "engine/render/texture.h"
#include "game/level/content_rules.h"

namespace tabby::game {

class mouse_catching : public Behaviour {
public:
    Ref<GameObject> CutScene;
    Ref<Material> _mat;
    Ref<Texture> _tex;

    void Awake() override;
    void OnTriggerEnter(Collider* other) override;
    void CheckRules(ContentRules& r) const { r.Require(bool(CutScene), "CutScene"); }

    TABBY_COMPONENT(mouse_catching, FIELDS(CutScene, _mat, _tex))
};

}  // namespace tabby::game
