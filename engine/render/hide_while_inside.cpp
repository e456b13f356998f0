#include "engine/render/hide_while_inside.h"

#include <cmath>

#include "engine/core/game_object.h"
#include "engine/core/world.h"

namespace tabby {

void HideWhileInside::Start() {
    renderers_.clear();
    for (Renderer* r : gameObject()->GetComponentsInChildren<Renderer>(true)) renderers_.emplace_back(r);
}

void HideWhileInside::Show(bool shown) {
    hiding_ = !shown;
    for (auto& r : renderers_)
        if (r) r->setEnabled(shown);
}

void HideWhileInside::LateUpdate() {
    // Looked up again when gone, a few times a second rather than every frame (a search
    // walks the world's objects).
    if ((!subject_ || !subject_->activeInHierarchy()) && --searchIn_ <= 0) {
        searchIn_ = 15;
        World* w = gameObject()->world();
        subject_ = Ref<GameObject>(w ? w->FindWithTag(subjectTag) : nullptr);
    }
    bool inside = false;
    if (subject_) {
        Vec3 d = subject_->transform()->position() - center;
        Vec3 half = size * 0.5f;
        inside = std::fabs(d.x) <= half.x && std::fabs(d.y) <= half.y && std::fabs(d.z) <= half.z;
    }
    if (inside != hiding_) Show(!inside);
}

void HideWhileInside::OnDisable() {
    if (hiding_) Show(true);
}

}  // namespace tabby
