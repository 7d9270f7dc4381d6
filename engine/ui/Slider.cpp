/*
 * Turns pointer positions into a number between two limits and shows it by moving anchors. Presses
 * and drags both reach SetValue through ValueFromPointer. SetValue stores the clamped value and
 * updates the visuals before it raises the event, so listeners see the finished state.
 */
#include "engine/ui/Slider.h"

#include <algorithm>
#include <cmath>

#include "engine/assets/Reflect.h"

namespace engine {

ENGINE_COMPONENT(Slider, engine::Selectable) {
    t.Field("minValue", &Slider::minValue);
    t.Field("maxValue", &Slider::maxValue);
    t.Field("value", &Slider::value);
    t.Field("wholeNumbers", &Slider::wholeNumbers);
    t.Field("fillRect", &Slider::fillRect);
    t.Field("handleRect", &Slider::handleRect);
    t.Field("onValueChanged", &Slider::onValueChanged);
}

void Slider::Awake() {
    Selectable::Awake();
    value = Clamp(value);
    UpdateVisuals();
}

float Slider::Clamp(float v) const {
    // The limits may be given in reverse order; std::clamp is undefined when its low bound exceeds
    // the high one.
    const float lo = std::min(minValue, maxValue), hi = std::max(minValue, maxValue);
    // NaN would pass through std::clamp unchanged.
    if (!std::isfinite(v)) v = lo;
    v = std::clamp(v, lo, hi);
    return wholeNumbers ? std::round(v) : v;
}

void Slider::SetValue(float v) {
    const float before = value;
    SetValueWithoutNotify(v);
    if (value != before) onValueChanged.Invoke(value);
}

void Slider::SetValueWithoutNotify(float v) {
    value = Clamp(v);
    UpdateVisuals();
}

float Slider::normalizedValue() const {
    if (maxValue == minValue) return 0.f;
    // Reversed limits work too: minValue 10, maxValue 0 and value 7.5 give -2.5 / -10 = 0.25.
    return std::clamp((value - minValue) / (maxValue - minValue), 0.f, 1.f);
}

void Slider::OnPointerDown(const PointerEvent& e) {
    Selectable::OnPointerDown(e);
    ValueFromPointer(e);
}

void Slider::OnDrag(const PointerEvent& e) { ValueFromPointer(e); }

void Slider::ValueFromPointer(const PointerEvent& e) {
    if (!IsInteractable()) return;
    const RectTransform* rt = object().GetComponent<RectTransform>();
    if (!rt) return;
    const UiRect r = rt->rect();
    // A rectangle without width would divide by zero below.
    if (r.width() <= 0.f) return;
    const float t = std::clamp((rt->ScreenToLocal(e.position).x - r.xMin) / r.width(), 0.f, 1.f);
    SetValue(minValue + (maxValue - minValue) * t);
}

void Slider::UpdateVisuals() {
    const float t = normalizedValue();
    if (RectTransform* fill = fillRect.get()) fill->anchorMax.x = t;
    if (RectTransform* h = handleRect.get()) h->anchorMin.x = h->anchorMax.x = t;
}

}  // namespace engine
