// CutSceneForFirst: a fixed two-shot opening. Each time its object becomes active: after
// `delay1` s the first shot gives way to the second, half a second later the kitten appears,
// and `delay2` s after that the second shot ends (game time: a paused game holds it).
//
// Designer-set fields: scene1, sceen2 (the two shots), kitty, delay1, delay2 (seconds).
#pragma once
#include "engine/core/component.h"
#include "engine/core/game_object.h"
#include "game/level/content_rules.h"

namespace tabby::game {

class CutSceneForFirst : public Behaviour {
public:
    Ref<GameObject> scene1;
    Ref<GameObject> sceen2;
    Ref<GameObject> kitty;
    float delay1 = 0;
    float delay2 = 0;

    void Awake() override;
    void OnEnable() override;
    void CheckRules(ContentRules& r) const;

    TABBY_COMPONENT(CutSceneForFirst, FIELDS(scene1, sceen2, kitty, delay1, delay2))

private:
    Routine cutScene();
};

}  // namespace tabby::game
