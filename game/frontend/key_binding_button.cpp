/*
 * Runs a two-state wait on one settings row. BeginRebind arms it, Update polls the keys until one
 * is bound or Escape is pressed, and Refresh puts the key name back on the label. Bindings live in
 * InputSettings, so rows share them and hold only their own wait.
 */
#include "game/frontend/key_binding_button.h"

#include "engine/core/log.h"
#include "engine/core/world.h"
#include "engine/input/input.h"
#include "engine/input/input_settings.h"

namespace tabby::game {

void KeyBindingButton::OnEnable() {
    // A row hidden in mid-wait comes back idle, showing its key.
    waiting_ = false;
    Refresh();
}

void KeyBindingButton::Refresh() {
    Text* label = keyLabel.get();
    if (!label) return;
    const InputAction a = InputSettings::ActionFromName(action);
    if (a == InputAction::Count) {
        LogWarning("KeyBindingButton on '" + gameObject()->name() + "': no action named '" + action + "'");
        return;
    }
    label->SetText(KeyName(InputSettings::Key(a)));
}

void KeyBindingButton::BeginRebind() {
    if (InputSettings::ActionFromName(action) == InputAction::Count) return;
    waiting_ = true;
    waitedFrames_ = 0;
    if (Text* label = keyLabel.get()) label->SetTextId("settings.press_key");
}

void KeyBindingButton::Update() {
    // The click that started the wait is not the key it waits for.
    if (!waiting_ || ++waitedFrames_ < 2) return;
    if (Input::GetKeyDown(KeyCode::Escape)) {
        waiting_ = false;
        Refresh();
        return;
    }
    // The range ends before Mouse0, so that code and those above it are not offered.
    for (int k = 1; k < int(KeyCode::Mouse0); ++k) {
        if (!Input::GetKeyDown(KeyCode(k))) continue;
        // A refused key leaves the wait running and the scan goes on to the next code.
        if (!InputSettings::Bind(InputSettings::ActionFromName(action), KeyCode(k))) continue;
        waiting_ = false;
        // A swap may have moved another row's key: every row shows its key again.
        if (World* w = gameObject()->world())
            for (KeyBindingButton* row : w->FindObjectsOfType<KeyBindingButton>()) row->Refresh();
        return;
    }
}

}  // namespace tabby::game
