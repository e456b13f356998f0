#include "engine/ui/canvas.h"

#include <cmath>

#include "engine/core/game_object.h"
#include "engine/render/screen.h"
#include "engine/ui/canvas_registry.h"

namespace tabby {

float Canvas::scaleFactor() const {
    float rw = referenceResolution.x > 0 ? referenceResolution.x : 1;
    float rh = referenceResolution.y > 0 ? referenceResolution.y : 1;
    float m = Clamp01(matchWidthOrHeight);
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

void Canvas::OnEnable() {
    if (World* w = gameObject()->world()) w->GetSystem<CanvasRegistry>()->Add(this);
}

void Canvas::OnDisable() {
    if (World* w = gameObject()->world())
        if (auto* reg = w->FindSystem<CanvasRegistry>()) reg->Remove(this);
}

}  // namespace tabby
