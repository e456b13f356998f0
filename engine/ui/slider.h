// Slider: a value between `minValue` and `maxValue` (optionally whole numbers), moved by
// dragging along the slider's rectangle (left to right, or bottom to top) or by code. Every
// change of the value runs `onValueChanged` and the code listeners with the new value.
// A value written straight into the field is brought into range (and notified) at the UI pass.
#pragma once
#include <functional>
#include <vector>

#include "engine/ui/rect_transform.h"
#include "engine/ui/selectable.h"

namespace tabby {

enum class SliderDirection { LeftToRight = 0, RightToLeft = 1, BottomToTop = 2, TopToBottom = 3 };

class Slider : public Selectable {
public:
    float minValue = 0;
    float maxValue = 1;
    float value = 0;
    bool wholeNumbers = false;
    SliderDirection direction = SliderDirection::LeftToRight;
    Ref<RectTransform> fillRect;    // stretched to the value by the layout
    Ref<RectTransform> handleRect;  // placed at the value by the layout
    ActionList onValueChanged;

    // Clamps (and rounds for whole numbers), stores, and notifies when the value changed.
    void SetValue(float v);
    void SetValueWithoutNotify(float v);
    // The value as a fraction 0..1 of the range.
    float normalizedValue() const;
    void SetNormalizedValue(float t) { SetValue(LerpF(minValue, maxValue, Clamp01(t))); }
    // Code listeners receive the new value; the returned id removes the listener.
    int AddValueListener(std::function<void(float)> fn);
    void RemoveValueListener(int id);
    void RemoveAllValueListeners() { listeners_.clear(); }

    void Awake() override;
    void UIPass() override;
    void OnPointerDown(const PointerEventData& e) override;
    void OnDrag(const PointerEventData& e) override;

    TABBY_COMPONENT_OF(Slider, Selectable,
                       FIELDS(minValue, maxValue, value, wholeNumbers, direction, fillRect, handleRect, onValueChanged)
                           METHODS(SetValue, SetNormalizedValue))

private:
    float clampValue(float v) const;
    void notify();
    void updateVisuals();
    void moveToPointer(const PointerEventData& e);
    float notified_ = 0;  // the value last notified
    int nextListener_ = 1;
    std::vector<std::pair<int, std::function<void(float)>>> listeners_;
};

}  // namespace tabby
