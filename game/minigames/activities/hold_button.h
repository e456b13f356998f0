// HoldButton: an interface button that is held rather than clicked (the eat and clean meters'
// buttons). Pressing it runs `onPress`, lifting the finger or the mouse runs `onRelease`;
// a press that leaves the game (the object switched off mid-press) runs `onRelease` too, so a
// meter never stays held with nobody holding it.
#pragma once
#include "engine/core/component.h"

namespace tabby::game {

class HoldButton : public Behaviour {
public:
    ActionList onPress;
    ActionList onRelease;

    void OnPointerDown(const PointerEventData& e) override;
    void OnPointerUp(const PointerEventData& e) override;
    void OnDisable() override;

    TABBY_COMPONENT(HoldButton, FIELDS(onPress, onRelease))

private:
    bool held_ = false;
};

}  // namespace tabby::game
