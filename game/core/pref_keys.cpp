/*
 * Builds numbered preference keys by appending decimal text to a prefix, so a writer and a reader
 * that pass the same number reach the same entry; UnlockStatusDefault instead returns the fallback
 * value for an absent status.
 */
#include "game/core/pref_keys.h"

namespace tabby::game::PrefKeys {

namespace {
std::string Compose(const char* prefix, int n) { return std::string(prefix) + std::to_string(n); }
}  // namespace

std::string SelectedLevelMode(int mode) { return Compose(SelectedLevelModePrefix, mode); }
std::string UnlockLevelMode(int mode) { return Compose(UnlockLevelModePrefix, mode); }
std::string CharUnlock(int n) { return Compose("char_unlock", n); }
std::string CurrentHat(int cat) { return Compose("CURRENT_HAT_", cat); }
std::string HatUnlockStatus(int n) { return Compose("HAT_UNLOCK_STATUS_", n); }
std::string CurrentGlasses(int cat) { return Compose("CURRENT_GLASSES_", cat); }
std::string GlassesUnlockStatus(int n) { return Compose("GLASSES_UNLOCK_STATUS_", n); }
int UnlockStatusDefault(int n) { return n < 2 ? 1 : 0; }
// Takes two numbers, so it bypasses Compose: category 2 and number 5 give "unlock_accessory25".
std::string UnlockAccessory(int category, int n) {
    return "unlock_accessory" + std::to_string(category) + std::to_string(n);
}
std::string Tutorial(int n) { return Compose("tutorial", n); }

}  // namespace tabby::game::PrefKeys
