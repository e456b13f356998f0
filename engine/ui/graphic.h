// Graphic: the base of drawn interface elements (images, texts). Only graphics with
// `raycastTarget` set can be hit by the pointer.
#pragma once
#include "engine/core/component.h"

namespace tabby {

class Graphic : public Behaviour {
public:
    Color color = Color::White();
    bool raycastTarget = true;

    // The colour's alpha times the alpha of every canvas group above (as drawn).
    float effectiveAlpha() const;

    TABBY_COMPONENT_OF(Graphic, Behaviour, FIELDS(color, raycastTarget))
};

}  // namespace tabby
