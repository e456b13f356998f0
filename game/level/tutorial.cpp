/*
 * Shows a panel once per `tut_index`; the key is stored when the panel first starts, not when it
 * closes, so leaving early still counts as seen.
 */
#include "game/level/tutorial.h"

#include "engine/core/game_object.h"
#include "engine/prefs/prefs.h"
#include "game/core/pref_keys.h"

namespace tabby::game {

void tutorial::Start() {
    const std::string key = PrefKeys::Tutorial(tut_index);
    if (Prefs::GetInt(key, 0) != 0)
        gameObject()->SetActive(false);
    else
        Prefs::SetInt(key, 1);
}

}  // namespace tabby::game
