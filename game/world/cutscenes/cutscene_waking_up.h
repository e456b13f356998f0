// Cutscene_waking_up: the alarm clock of a waking-up scene. Each time its object becomes active:
// after `waits[0]` s the clock's animation and the alarm sound are switched on, and `waits[1]`
// s later both off again (game time: a paused game holds it).
//
// Designer-set fields: clock (the clock's animator), alarm (its sound), waits (two entries).
#pragma once
#include <vector>

#include "engine/anim/animator.h"
#include "engine/audio/audio_source.h"
#include "engine/core/component.h"
#include "game/level/content_rules.h"

namespace tabby::game {

class Cutscene_waking_up : public Behaviour {
public:
    Ref<Animator> clock;
    Ref<AudioSource> alarm;
    std::vector<float> waits;

    void Awake() override;
    void OnEnable() override;
    void CheckRules(ContentRules& r) const;

    TABBY_COMPONENT(Cutscene_waking_up, FIELDS(clock, alarm, waits))

private:
    Routine wait();
};

}  // namespace tabby::game
