#include "app/game_services.h"

#include "engine/input/input_settings.h"
#include "engine/render/display_settings.h"
#include "game/frontend/set_langu.h"

namespace tabby::app {

void GameServices::ApplyStoredSettings() {
    InputSettings::Load();
    DisplaySettings::Load();
    game::set_langu::ApplyStoredLanguage();
}

}  // namespace tabby::app
