/*
 * Walks up the parents on each call, so group changes show at once.
 */
#include "engine/ui/graphic.h"

#include "engine/ui/canvas_group.h"

namespace tabby {

float Graphic::effectiveAlpha() const { return color.a * CanvasGroup::AlphaOf(gameObject()); }

}  // namespace tabby
