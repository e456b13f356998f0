/*
 * Converts the shadow's offset from reference pixels to screen pixels.
 */
#include "engine/ui/shadow.h"

namespace tabby {

Vec2 Shadow::ScreenOffset(float canvasScale) const { return effectDistance * canvasScale; }

}  // namespace tabby
