// Shadow: draws the label of its object a second time behind itself, offset and in its own
// colour, so a text stays readable over a busy 3D picture (a title over the room).
//   {"type": "Shadow", "fields": {"effectColor": "#000000a0", "effectDistance": [3, -3]}}
#pragma once
#include "engine/core/component.h"

namespace tabby {

class Shadow : public Behaviour {
public:
    Color effectColor{0, 0, 0, 0.5f};
    Vec2 effectDistance{1, -1};  // in the canvas's reference pixels; y up

    // The offset in screen pixels at a canvas scale (y up, as the interface is laid out).
    Vec2 ScreenOffset(float canvasScale) const;

    TABBY_COMPONENT_OF(Shadow, Behaviour, FIELDS(effectColor, effectDistance))
};

}  // namespace tabby
