/*
 * Derives the canvas scale and size from the current screen on each call, and keeps the canvas
 * registered only while it is enabled.
 */
#include "engine/ui/canvas.h"

#include <cmath>

#include "engine/core/enabled_registry.h"
#include "engine/core/game_object.h"
#include "engine/render/screen.h"

namespace tabby {

float Canvas::scaleFactor() const {
    // A reference side of zero or less becomes 1, which avoids a division by zero.
    float rw = referenceResolution.x > 0 ? referenceResolution.x : 1;
    float rh = referenceResolution.y > 0 ? referenceResolution.y : 1;
    float m = Clamp01(matchWidthOrHeight);
    // Blending logarithms makes doubling and halving cancel out. A 3840x1080 screen with a
    // 1920x1080 reference gives 1 and 0, so a match of 0.5 yields 2^0.5, about 1.41.
    float lw = std::log2(float(Screen::width()) / rw);
    float lh = std::log2(float(Screen::height()) / rh);
    return std::exp2(LerpF(lw, lh, m));
}

Vec2 Canvas::canvasSize() const {
    float s = scaleFactor();
    return {float(Screen::width()) / s, float(Screen::height()) / s};
}

bool Canvas::isRootCanvas() const {
    Transform* p = transform()->parent();
    return !p || !p->gameObject()->GetComponentInParent<Canvas>();
}

void Canvas::OnEnable() { CanvasRegistry::Enlist(this); }
void Canvas::OnDisable() { CanvasRegistry::Delist(this); }

}  // namespace tabby
