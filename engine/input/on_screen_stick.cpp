#include "engine/input/on_screen_stick.h"

#include "engine/core/game_object.h"
#include "engine/core/pointer_event_data.h"
#include "engine/input/input_system.h"
#include "engine/prefs/prefs.h"
#include "engine/ui/rect_transform.h"

namespace tabby {

void OnScreenStick::InputUpdate(bool held) {
    if (!heldKey.empty()) Prefs::SetInt(heldKey, held ? 1 : 0);
}

void OnScreenStick::OnEnable() {
    if (World* w = gameObject()->world()) w->GetSystem<InputSystem>()->AddStick(this);
}

void OnScreenStick::OnDisable() {
    if (World* w = gameObject()->world())
        if (auto* s = w->FindSystem<InputSystem>()) {
            s->RemoveStick(this);
            if (dragging_) s->ReleaseStick();
        }
    dragging_ = false;
}

void OnScreenStick::OnPointerDown(const PointerEventData& e) {
    auto* rt = gameObject()->GetComponent<RectTransform>();
    centre_ = rt ? rt->ScreenRect().center() : e.position;
    dragging_ = true;
    moveTo(e.position);
}

void OnScreenStick::OnDrag(const PointerEventData& e) {
    if (dragging_) moveTo(e.position);
}

void OnScreenStick::OnPointerUp(const PointerEventData&) {
    dragging_ = false;
    if (auto* s = gameObject()->world()->FindSystem<InputSystem>()) s->ReleaseStick();
}

void OnScreenStick::moveTo(Vec2 screen) {
    auto* rt = gameObject()->GetComponent<RectTransform>();
    // The range is in reference units; convert to pixels with the element's scale.
    float pixels = movementRange * (rt ? rt->Frame().scale.x : 1.0f);
    if (pixels <= 0) pixels = 1;
    Vec2 v = (screen - centre_) / pixels;
    float len = glm::length(v);
    if (len > 1) v /= len;
    gameObject()->world()->GetSystem<InputSystem>()->SetStick(v);
}

}  // namespace tabby
