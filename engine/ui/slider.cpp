/*
 * Keeps a value in its range, tells listeners about changes and shows the value by rewriting the
 * anchors of the fill and the handle. Pointer input, code and direct field writes all pass through
 * clampValue, and notified_ records the value listeners last counted as known, which decides
 * whether a new one is reported. Awake and SetValueWithoutNotify set that record themselves and so
 * stay silent.
 */
#include "engine/ui/slider.h"

#include <cmath>

#include "engine/core/game_object.h"
#include "engine/core/pointer_event_data.h"
#include "engine/ui/rect_transform.h"

namespace tabby {

float Slider::clampValue(float v) const {
    float lo = minValue < maxValue ? minValue : maxValue;
    float hi = minValue < maxValue ? maxValue : minValue;
    // NaN differs even from itself, so a stored one would look like a change at every pass.
    if (std::isnan(v)) v = lo;
    v = Clamp(v, lo, hi);
    if (wholeNumbers) v = std::round(v);
    return v;
}

float Slider::normalizedValue() const {
    if (maxValue == minValue) return 0;
    return Clamp01((value - minValue) / (maxValue - minValue));
}

void Slider::SetValue(float v) {
    value = clampValue(v);
    // Compared with notified_ rather than the old value, so a direct write to the field is still
    // reported.
    if (value != notified_) notify();
    updateVisuals();
}

void Slider::SetValueWithoutNotify(float v) {
    value = clampValue(v);
    notified_ = value;
    updateVisuals();
}

int Slider::AddValueListener(std::function<void(float)> fn) {
    listeners_.emplace_back(nextListener_, std::move(fn));
    return nextListener_++;
}

void Slider::RemoveValueListener(int id) {
    for (size_t i = 0; i < listeners_.size(); ++i)
        if (listeners_[i].first == id) {
            listeners_.erase(listeners_.begin() + long(i));
            return;
        }
}

void Slider::notify() {
    // Recorded before the calls, so a listener that sets the same value again does not start
    // another round.
    notified_ = value;
    onValueChanged.Invoke();
    // A listener may add or remove listeners: walk by index and call a copy of each.
    for (size_t i = 0; i < listeners_.size(); ++i) {
        auto fn = listeners_[i].second;
        if (fn) fn(value);
    }
}

void Slider::Awake() {
    value = clampValue(value);
    notified_ = value;
    updateVisuals();
}

void Slider::UIPass() {
    // A value written into the field directly is brought into range and notified here.
    float v = clampValue(value);
    // The first test catches a value out of range, the second one in range that was written
    // directly.
    if (v != value || v != notified_) SetValue(v);
}

void Slider::updateVisuals() {
    float t = normalizedValue();
    bool reverse = direction == SliderDirection::RightToLeft || direction == SliderDirection::TopToBottom;
    int axis = (direction == SliderDirection::BottomToTop || direction == SliderDirection::TopToBottom) ? 1 : 0;
    if (RectTransform* f = fillRect.get()) {
        Vec2 mn = f->anchorMin, mx = f->anchorMax;
        // Reversed, the fill grows from the far end: t = 0.25 spans 0.75 to 1.
        if (reverse) {
            mn[axis] = 1 - t;
            mx[axis] = 1;
        } else {
            mn[axis] = 0;
            mx[axis] = t;
        }
        f->anchorMin = mn;
        f->anchorMax = mx;
    }
    if (RectTransform* h = handleRect.get()) {
        Vec2 mn = h->anchorMin, mx = h->anchorMax;
        // Equal anchors leave the handle's size along the axis to its sizeDelta.
        mn[axis] = mx[axis] = reverse ? 1 - t : t;
        h->anchorMin = mn;
        h->anchorMax = mx;
    }
}

void Slider::moveToPointer(const PointerEventData& e) {
    if (!IsInteractable()) return;
    auto* rt = gameObject()->GetComponent<RectTransform>();
    if (!rt) return;
    Rect r = rt->ScreenRect();
    bool vertical = direction == SliderDirection::BottomToTop || direction == SliderDirection::TopToBottom;
    float span = vertical ? r.height : r.width;
    if (span <= 0) return;
    // A pointer at x 150 over a slider from 100 to 300 gives 0.25, or 0.75 when reversed.
    float t = vertical ? (e.position.y - r.y) / span : (e.position.x - r.x) / span;
    if (direction == SliderDirection::RightToLeft || direction == SliderDirection::TopToBottom) t = 1 - t;
    SetNormalizedValue(t);
}

void Slider::OnPointerDown(const PointerEventData& e) { moveToPointer(e); }
void Slider::OnDrag(const PointerEventData& e) { moveToPointer(e); }

}  // namespace tabby
