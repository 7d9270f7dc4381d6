#pragma once
#include "engine/core/Event.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Selectable.h"

namespace engine {

// A value between minValue and maxValue set by pressing or dragging along its rectangle from
// left to right. fillRect's right anchor and handleRect's anchors follow the value.
class Slider : public Selectable {
public:
    float minValue = 0.f;
    float maxValue = 1.f;
    float value = 0.f;
    bool wholeNumbers = false;
    Ref<RectTransform> fillRect;
    Ref<RectTransform> handleRect;
    Event<float> onValueChanged;

    // Clamps (and rounds for wholeNumbers); raises onValueChanged when the value changes.
    void SetValue(float v);
    void SetValueWithoutNotify(float v);
    float normalizedValue() const;

    void OnPointerDown(const PointerEvent& e) override;
    void OnDrag(const PointerEvent& e) override;

protected:
    void Awake() override;

private:
    float Clamp(float v) const;
    void ValueFromPointer(const PointerEvent& e);
    void UpdateVisuals();
};

}  // namespace engine
