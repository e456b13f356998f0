// KeyBindingButton: one row of the key bindings on the settings dialog. Its button calls
// BeginRebind(); the label then asks for a key ("settings.press_key"), and the next key the
// player presses becomes the key of `action` (Escape gives up; a key that cannot be bound is
// ignored). The label shows the action's key whenever the row shows or a binding changes.
//
// Designer-set fields: `action` (MoveForward, MoveBack, MoveLeft, MoveRight or Pause),
// `keyLabel` (the text that names the key).
#pragma once
#include <string>

#include "engine/core/component.h"
#include "engine/ui/text.h"

namespace tabby::game {

class KeyBindingButton : public Behaviour {
public:
    std::string action;
    Ref<Text> keyLabel;

    void BeginRebind();
    bool waiting() const { return waiting_; }
    // Shows the action's current key.
    void Refresh();

    void OnEnable() override;
    void Update() override;

    TABBY_COMPONENT(KeyBindingButton, FIELDS(action, keyLabel), METHODS(BeginRebind, Refresh))

private:
    bool waiting_ = false;
    int waitedFrames_ = 0;
};

}  // namespace tabby::game
