/*
 * Keeps the key bindings and look settings in static fields and writes changes through to the
 * preference store. Load() fills the fields from the store, with defaults where a key is unusable
 * or shared, and Bind() swaps keys so that two actions do not end up on one. An action's number
 * indexes the name, default and key arrays, so their order must follow the enum.
 */
#include "engine/input/input_settings.h"

#include <algorithm>

#include "engine/core/log.h"
#include "engine/prefs/prefs.h"

namespace tabby {

namespace {
constexpr const char* kActionNames[kInputActionCount] = {"MoveForward", "MoveBack", "MoveLeft", "MoveRight", "Pause"};
constexpr KeyCode kDefaultKeys[kInputActionCount] = {KeyCode::W, KeyCode::S, KeyCode::A, KeyCode::D, KeyCode::Escape};
constexpr const char* kSensitivityKey = "lookSensitivity";
constexpr const char* kInvertKey = "lookInvert";

// Keys only (no mouse buttons); F11 is the full-screen key and Escape the Back key, which only
// Pause may take.
bool Bindable(InputAction a, KeyCode k) {
    // Shuts out Mouse0 and every code numbered above it, so the keys that may be bound must stay
    // below Mouse0 in KeyCode.
    if (k == KeyCode::None || int(k) >= int(KeyCode::Mouse0) || k == KeyCode::F11) return false;
    return k != KeyCode::Escape || a == InputAction::Pause;
}
}  // namespace

const char* InputSettings::ActionName(InputAction a) {
    return int(a) >= 0 && int(a) < kInputActionCount ? kActionNames[int(a)] : "";
}

InputAction InputSettings::ActionFromName(const std::string& name) {
    for (int i = 0; i < kInputActionCount; ++i)
        if (name == kActionNames[i]) return InputAction(i);
    return InputAction::Count;
}

// Unlike ActionName(), this indexes without a range check, so Count must not be passed.
KeyCode InputSettings::DefaultKey(InputAction a) { return kDefaultKeys[int(a)]; }

std::string InputSettings::BindingPrefKey(InputAction a) { return std::string("bind_") + ActionName(a); }

void InputSettings::Load() {
    for (int i = 0; i < kInputActionCount; ++i) {
        const auto a = InputAction(i);
        const std::string stored = Prefs::GetString(BindingPrefKey(a), "");
        KeyCode k = stored.empty() ? DefaultKey(a) : KeyFromName(stored);
        // A stored key passes the same test as one given to Bind(): Escape stored for MoveLeft,
        // say, falls back to A.
        if (!Bindable(a, k)) {
            LogWarning("Input: stored binding '" + stored + "' of " + ActionName(a) + " is not a key; using " +
                       KeyName(DefaultKey(a)));
            k = DefaultKey(a);
        }
        keys_[size_t(i)] = k;
    }
    // Two actions on one key (a store edited by hand): every action goes back to its default
    // key, so each stays reachable.
    for (int i = 0; i < kInputActionCount; ++i)
        for (int j = 0; j < i; ++j)
            if (keys_[size_t(i)] == keys_[size_t(j)]) {
                LogWarning(std::string("Input: ") + ActionName(InputAction(i)) + " and " + ActionName(InputAction(j)) +
                           " are stored on one key; every binding is back to its default");
                for (int k = 0; k < kInputActionCount; ++k) keys_[size_t(k)] = DefaultKey(InputAction(k));
                // The break leaves only the inner loop; this ends the outer one too, as nothing is
                // left to compare after the reset.
                i = kInputActionCount;
                break;
            }
    sensitivity_ = std::clamp(Prefs::GetFloat(kSensitivityKey, 1.0f), kMinSensitivity, kMaxSensitivity);
    invert_ = Prefs::GetInt(kInvertKey, 0) == 1;
}

void InputSettings::Store(InputAction a) { Prefs::SetString(BindingPrefKey(a), KeyName(Key(a))); }

bool InputSettings::Bind(InputAction a, KeyCode k) {
    if (int(a) < 0 || int(a) >= kInputActionCount || !Bindable(a, k)) return false;
    const InputAction other = ActionOf(k);
    if (other == a) return true;
    PrefBatch batch;
    if (other != InputAction::Count) {
        keys_[size_t(other)] = Key(a);
        Store(other);
    }
    // Comes after the swap, which still needs this action's old key: giving S to MoveForward
    // leaves MoveBack with W.
    keys_[size_t(a)] = k;
    Store(a);
    return true;
}

void InputSettings::ResetBindings() {
    PrefBatch batch;
    for (int i = 0; i < kInputActionCount; ++i) {
        keys_[size_t(i)] = DefaultKey(InputAction(i));
        // With the entry gone, the next Load() takes the default from the code.
        Prefs::DeleteKey(BindingPrefKey(InputAction(i)));
    }
}

InputAction InputSettings::ActionOf(KeyCode k) {
    for (int i = 0; i < kInputActionCount; ++i)
        if (keys_[size_t(i)] == k) return InputAction(i);
    return InputAction::Count;
}

void InputSettings::SetLookSensitivity(float s) {
    // The clamped value is also the one stored, so 5 is saved as 3.
    sensitivity_ = std::clamp(s, kMinSensitivity, kMaxSensitivity);
    Prefs::SetFloat(kSensitivityKey, sensitivity_);
}

void InputSettings::SetInvertLook(bool on) {
    invert_ = on;
    Prefs::SetInt(kInvertKey, on ? 1 : 0);
}

}  // namespace tabby
