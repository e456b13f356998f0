// InputSettings: what the player chose for the controls, kept in the preference store.
//   - key bindings: one key per action (the arrows always move as well, Escape is always Back);
//   - look sensitivity (a factor on every look input, 0.25..3) and inverted vertical look.
// Load() reads them from the current store (at start-up, and after a store change), Set*()
// apply and store at once. InputSystem reads the current values in each input phase.
#pragma once
#include <array>
#include <string>

#include "engine/input/key_code.h"

namespace tabby {

enum class InputAction { MoveForward = 0, MoveBack, MoveLeft, MoveRight, Pause, Count };
constexpr int kInputActionCount = int(InputAction::Count);

class InputSettings {
public:
    static constexpr float kMinSensitivity = 0.25f;
    static constexpr float kMaxSensitivity = 3.0f;

    // "MoveForward", ... and back (Count when unknown).
    static const char* ActionName(InputAction a);
    static InputAction ActionFromName(const std::string& name);
    static KeyCode DefaultKey(InputAction a);
    // The preference keys: "bind_<Action>" (the key's name), "lookSensitivity", "lookInvert".
    static std::string BindingPrefKey(InputAction a);

    static void Load();
    static KeyCode Key(InputAction a) { return keys_[size_t(a)]; }
    // Binds `k` to `a`; an action that held `k` before takes `a`'s old key, so no key drives
    // two actions. Mouse buttons, None, F11 (full screen) and Escape (Back; Pause may have it)
    // are refused (false).
    static bool Bind(InputAction a, KeyCode k);
    static void ResetBindings();
    // The action `k` is bound to, or Count.
    static InputAction ActionOf(KeyCode k);

    static float lookSensitivity() { return sensitivity_; }
    static bool invertLook() { return invert_; }
    static void SetLookSensitivity(float s);
    static void SetInvertLook(bool on);

private:
    static void Store(InputAction a);
    static inline std::array<KeyCode, kInputActionCount> keys_{KeyCode::W, KeyCode::S, KeyCode::A, KeyCode::D,
                                                               KeyCode::Escape};
    static inline float sensitivity_ = 1;
    static inline bool invert_ = false;
};

}  // namespace tabby
