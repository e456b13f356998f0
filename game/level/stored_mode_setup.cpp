/*
 * Copies the stored mode to the controller; a missing key reads as 0 and so leaves EditorModeID
 * alone.
 */
#include "game/level/stored_mode_setup.h"

#include "engine/prefs/prefs.h"
#include "game/core/pref_keys.h"
#include "game/level/gameplay_script_handler.h"

namespace tabby::game {

void StoredModeSetup::Awake() {
    const int mode = Prefs::GetInt(PrefKeys::Mode, 0);
    if (controller && mode >= 1) controller->EditorModeID = mode;
}

}  // namespace tabby::game
