// Button: runs `onClick` when clicked (pointer released over the button it was pressed on)
// or pressed by code. A button that does not take input (see Selectable) ignores both.
#pragma once
#include <functional>

#include "engine/ui/selectable.h"

namespace tabby {

class Button : public Selectable {
public:
    ActionList onClick;

    // Runs onClick when the button takes input; false (nothing run) otherwise.
    bool Press();
    void OnPointerClick(const PointerEventData& e) override;

    TABBY_COMPONENT_OF(Button, Selectable, FIELDS(onClick) METHODS(Press))
};

}  // namespace tabby
