/*
 * Passes a prefab button's click on to the static sound manager call.
 */
#include "game/frontend/ui_click_sound.h"

#include "game/frontend/sound_manager_script.h"

namespace tabby::game {

void UiClickSound::Click() { SoundManager_Script::Click(); }

}  // namespace tabby::game
