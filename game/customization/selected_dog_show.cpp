/*
 * Activates the stored dog's object and deactivates the others, in one pass over the list.
 */
#include "game/customization/selected_dog_show.h"

#include "engine/prefs/prefs.h"
#include "game/core/pref_keys.h"
#include "game/customization/internal/list_entry.h"

namespace tabby::game {

void SelectedDogShow::OnEnable() {
    // Clamping needs at least one entry to give a usable index.
    if (dogs.empty()) return;
    const int chosen = ClampIndex(Prefs::GetInt(PrefKeys::SelectedDog, 0), int(dogs.size()), "SelectedDogShow dog");
    for (size_t i = 0; i < dogs.size(); ++i)
        if (dogs[i]) dogs[i]->SetActive(int(i) == chosen);
}

}  // namespace tabby::game
