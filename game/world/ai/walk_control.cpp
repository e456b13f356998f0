/*
 * Copies a stored key into two opposite animator flags on every frame, so the pose follows the
 * key's latest value.
 */
#include "game/world/ai/walk_control.h"

#include "engine/core/game_object.h"
#include "engine/prefs/prefs.h"
#include "game/core/pref_keys.h"
#include "game/world/ai/internal/animator_calls.h"

namespace tabby::game {

void walk_control::Awake() {
    // The search also covers child objects, and a preset animator is kept.
    if (!anim) anim = Ref<Animator>(gameObject()->GetComponentInChildren<Animator>(true));
}

void walk_control::Pose(bool walking) {
    SetAnimBool(anim, "idle", !walking);
    SetAnimBool(anim, "walking", walking);
}

void walk_control::OnEnable() { Pose(false); }

void walk_control::Update() { Pose(Prefs::GetInt(PrefKeys::IsPressing, 0) == 1); }

}  // namespace tabby::game
