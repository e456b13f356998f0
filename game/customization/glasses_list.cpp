/*
 * Gives WearableList its stored keys for glasses: choice per cat, unlock per pair id.
 */
#include "game/customization/glasses_list.h"

#include "game/core/pref_keys.h"

namespace tabby::game {

std::string Glasses_list::ChosenKey() const { return PrefKeys::CurrentGlasses(catID); }
std::string Glasses_list::UnlockKey(int id) const { return PrefKeys::GlassesUnlockStatus(id); }

}  // namespace tabby::game
