/*
 * Keeps a UI panel over a point in the world by projecting that point and shifting the panel by
 * the difference. OnEnable fetches the camera and the rectangle that LateUpdate needs, and
 * LateUpdate does nothing while either is missing.
 */
#include "game/minigames/dialogue/show_dialogue_on_head.h"

#include "engine/core/transform.h"
#include "engine/core/world.h"
#include "engine/physics/capsule_collider.h"

namespace tabby::game {

void show_dialogue_on_head::CheckRules(ContentRules& r) const { r.Require(bool(dialogue), "dialogue"); }

void show_dialogue_on_head::Awake() { LogContentRules(*this); }

void show_dialogue_on_head::OnEnable() {
    if (!dialogue || dialogue->IsDestroyPending()) return;  // spent: the bubble was destroyed
    cam = Ref<Camera>(Camera::main());
    dialogue->SetActive(true);
    rectTransform = Ref<RectTransform>(dialogue->GetComponent<RectTransform>());
}

Vec3 show_dialogue_on_head::HeadPoint() const {
    const Vec3 own = transform()->position();
    const float r = rectTransform ? rectTransform->rect().y : 0;
    auto* capsule = GetComponent<CapsuleCollider>();
    const float h = capsule ? capsule->bounds().extents.y : 0;
    // `h` is half the capsule's height, so own.y + h is its top when it is centred on the object.
    // A lower edge below the pivot makes `r` negative, and subtracting it raises the point: 2 + 1
    // - (-0.5 * 1) = 3.5.
    return Vec3(own.x, own.y + h - r * offsetProp, own.z);
}

void show_dialogue_on_head::LateUpdate() {
    if (!dialogue || dialogue->IsDestroyPending() || !rectTransform || !cam) return;
    const Vec3 screen = cam->WorldToScreenPoint(HeadPoint());
    // Move the bubble so that its pivot lands on the screen point.
    const UIFrame frame = rectTransform->Frame();
    // The division below needs both scales to be non-zero.
    if (frame.scale.x == 0 || frame.scale.y == 0) return;
    // Turns screen pixels into the panel's own units: 30 pixels at scale 1.5 move it by 20.
    const Vec2 by = (Vec2(screen.x, screen.y) - frame.pivotScreen) / frame.scale;
    rectTransform->anchoredPosition += by;
}

void show_dialogue_on_head::OnDisable() {
    if (dialogue && !dialogue->IsDestroyPending()) {
        if (World* w = gameObject()->world(); w && !w->tearingDown()) w->Destroy(dialogue.get());
    }
}

}  // namespace tabby::game
