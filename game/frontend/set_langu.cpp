/*
 * Shows the language chooser once and converts between stored numbers, which start at 1, and
 * Localization indices, which start at 0.
 */
#include "game/frontend/set_langu.h"

#include "engine/core/game_object.h"
#include "engine/core/localization.h"
#include "engine/core/log.h"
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

void set_langu::Set_language(int i) {
    // Applied before storing, so a refused number leaves the earlier choice in place.
    if (!Localization::SetLanguage(i - 1)) {
        LogWarning("set_langu: there is no language " + std::to_string(i));
        return;
    }
    Prefs::SetInt(PrefKeys::Lang, i);
}

void set_langu::ApplyStoredLanguage() {
    const int stored = Prefs::GetInt(PrefKeys::Lang, 1);
    // An unusable stored number falls back to the first language without being overwritten.
    if (!Localization::SetLanguage(stored - 1)) Localization::SetLanguage(0);
}

}  // namespace tabby::game
