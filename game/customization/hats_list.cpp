/*
 * Gives WearableList its stored keys for hats: choice per cat, unlock per hat id.
 */
#include "game/customization/hats_list.h"

#include "game/core/pref_keys.h"

namespace tabby::game {

std::string Hats_list::ChosenKey() const { return PrefKeys::CurrentHat(catID); }
std::string Hats_list::UnlockKey(int id) const { return PrefKeys::HatUnlockStatus(id); }

}  // namespace tabby::game
