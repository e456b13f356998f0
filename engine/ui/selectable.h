// Selectable: the base of interactive widgets (buttons, sliders). A selectable takes input
// when `interactable` is set, it is enabled and active, and every canvas group above allows
// interaction.
#pragma once
#include "engine/core/component.h"
#include "engine/ui/image.h"

namespace tabby {

class Selectable : public Behaviour {
public:
    bool interactable = true;
    Ref<Image> targetGraphic;  // tinted by state by the front end; may be empty

    bool IsInteractable() const;
    void SetInteractable(bool v) { interactable = v; }

    TABBY_COMPONENT_OF(Selectable, Behaviour, FIELDS(interactable, targetGraphic) METHODS(SetInteractable))
};

}  // namespace tabby
