// OnScreenStick: the on-screen movement stick of the touch controls. Pressing on its
// interface element and dragging moves the stick (up to `movementRange` reference units from
// where it rests); the InputSystem's SetStick/ReleaseStick hold it directly. At every input
// update it writes the preference named by `heldKey` (set by content): 1 while the stick is
// held, 0 otherwise; an empty key writes nothing.
#pragma once
#include <string>

#include "engine/core/component.h"

namespace tabby {

class OnScreenStick : public Behaviour {
public:
    float movementRange = 50;
    std::string heldKey;  // preference written at every input update (1 held, 0 not); empty: none

    // Called by the InputSystem in each input phase.
    void InputUpdate(bool held);

    void OnEnable() override;
    void OnDisable() override;
    void OnPointerDown(const PointerEventData& e) override;
    void OnDrag(const PointerEventData& e) override;
    void OnPointerUp(const PointerEventData& e) override;

    TABBY_COMPONENT_OF(OnScreenStick, Behaviour, FIELDS(movementRange, heldKey))

private:
    void moveTo(Vec2 screen);
    Vec2 centre_{0, 0};
    bool dragging_ = false;
};

}  // namespace tabby
