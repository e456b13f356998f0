/*
 * Activates the pair of glasses whose index is stored, with 0 when none is.
 */
#include "game/customization/glasses_selector.h"

#include "engine/prefs/prefs.h"
#include "game/core/pref_keys.h"
#include "game/customization/internal/list_entry.h"

namespace tabby::game {

void Glasses_Selector::OnEnable() {
    // ClampIndex returns 0 for an empty list, which would still be out of range below.
    if (glasses.empty()) return;
    const int stored = Prefs::GetInt(PrefKeys::Glasses, 0);
    const int i = ClampIndex(stored, int(glasses.size()), "Glasses_Selector stored glasses");
    if (glasses[size_t(i)]) glasses[size_t(i)]->SetActive(true);
}

}  // namespace tabby::game
