#include "game/frontend/set_langu.h"

#include "engine/core/game_object.h"
#include "engine/prefs/prefs.h"
#include "game/core/pref_keys.h"

namespace tabby::game {

void set_langu::Start() {
    if (Prefs::GetInt(PrefKeys::FirstTime, 0) == 1) {
        gameObject()->SetActive(false);
        return;
    }
    Prefs::SetInt(PrefKeys::FirstTime, 1);
}

void set_langu::Set_language(int i) { Prefs::SetInt(PrefKeys::Lang, i); }

}  // namespace tabby::game
