/*
 * Reads the preference afresh on each call, so a changed level counts from the next contact.
 */
#include "game/level/father_scene_level.h"

#include "engine/prefs/prefs.h"
#include "game/core/pref_keys.h"

namespace tabby::game {

bool IsFathersSceneLevel() { return Prefs::GetInt(PrefKeys::SelectedLevelMode(3), 1) == 1; }

}  // namespace tabby::game
