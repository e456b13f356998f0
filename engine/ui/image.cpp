#include "engine/ui/image.h"

#include "engine/core/game_object.h"
#include "engine/ui/rect_transform.h"

namespace tabby {

Sprite* Image::activeSprite() const {
    if (Sprite* o = overrideSprite.get()) return o;
    return sprite.get();
}

void Image::SetNativeSize() {
    Sprite* s = activeSprite();
    if (!s) return;
    auto* rt = gameObject()->GetComponent<RectTransform>();
    if (!rt) return;
    // The anchors are brought together so the size delta is the whole size.
    const Rect r = s->pixelRect();
    rt->sizeDelta = {r.width, r.height};
    rt->anchorMax = rt->anchorMin;
}

}  // namespace tabby
