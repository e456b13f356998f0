/*
 * Saves the chosen dog's index, then activates the follow-up object and closes the choice. A
 * negative index stops before either step, so the choice stays open.
 */
#include "game/customization/dog_selection.h"

#include "engine/core/log.h"
#include "engine/prefs/prefs.h"
#include "game/core/pref_keys.h"

namespace tabby::game {

bool StoreSelectedDog(int i, const char* who) {
    // Only the lower bound is checked; SelectedDogShow clamps a too large index on reading.
    if (i < 0) {
        LogError(std::string(who) + ": dog " + std::to_string(i) + " is not a dog; nothing stored");
        return false;
    }
    Prefs::SetInt(PrefKeys::SelectedDog, i);
    return true;
}

void dog_selection::dog_sel(int i) {
    if (!StoreSelectedDog(i, "dog_selection")) return;
    if (next_trigger) next_trigger->SetActive(true);
    gameObject()->SetActive(false);
}

}  // namespace tabby::game
