// Bone_collection: one treat of a trail the player collects. When the player enters it, the next
// treat shows, the warning (if any) goes, the collect sound plays and the treat disappears; the
// last one (`islast`) takes the controls away and completes the level 3 s later. Put the sound
// on another object than the treat: switching the treat off would cut it short.
//
// Designer-set fields:
//   Collect_bone  the collect sound (optional)
//   next_task     the next treat (optional)
//   warning       a warning to take away (optional)
//   cf_controls   the controls hidden at the last treat
//   islast        the last treat of the trail
#pragma once
#include "engine/audio/audio_source.h"
#include "engine/core/component.h"
#include "engine/core/game_object.h"

namespace tabby::game {

class Bone_collection : public Behaviour {
public:
    Ref<AudioSource> Collect_bone;
    Ref<GameObject> next_task;
    Ref<GameObject> warning;
    Ref<GameObject> cf_controls;
    bool islast = false;

    void OnTriggerEnter(Collider* other) override;

    TABBY_COMPONENT(Bone_collection, FIELDS(Collect_bone, next_task, warning, cf_controls, islast))
};

}  // namespace tabby::game
