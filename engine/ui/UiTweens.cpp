/*
 * Builds the tweens that animate UI components. Each public function reads the component's current
 * value as the start and passes it, with the goal and a small setter, to one shared template. That
 * template makes the tween, and on each step the setter writes the new value straight into the
 * component's field.
 */
#include "engine/ui/UiTweens.h"

#include <algorithm>

#include "engine/scene/Ref.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/Outline.h"
#include "engine/ui/RectTransform.h"

namespace engine {

namespace {

// A tween of one value of a component, reached through a weak reference on every step.
template <class C, class V, class Set>
Tween ComponentTween(C& component, V from, V to, float duration, Set set) {
    // Captured by value, because the tween outlives this call; a plain C& would dangle once the
    // component is destroyed, whereas here the step just does nothing.
    const Ref<C> ref(&component);
    return Tweens::To(std::function<void(V)>([ref, set](V v) {
                          if (C* c = ref.get()) set(*c, v);
                      }),
                      from, to, duration)
        .SetTarget(component.handle());
}

}  // namespace

Tween DOFade(CanvasGroup& group, float alpha, float duration) {
    return ComponentTween(group, group.alpha, alpha, duration, [](CanvasGroup& g, float a) { g.alpha = a; });
}

Tween DOFade(Graphic& graphic, float alpha, float duration) {
    // Writes alpha alone, so red, green and blue keep whatever other code sets meanwhile.
    return ComponentTween(graphic, graphic.color.a, alpha, duration, [](Graphic& g, float a) { g.color.a = a; });
}

Tween DOFade(Outline& outline, float alpha, float duration) {
    return ComponentTween(outline, outline.effectColor.a, alpha, duration,
                          [](Outline& o, float a) { o.effectColor.a = a; });
}

Tween DOColor(Graphic& graphic, Color color, float duration) {
    // Writes all four channels, so a DOFade running on the same graphic competes with it for
    // alpha.
    return ComponentTween(graphic, graphic.color, color, duration, [](Graphic& g, Color c) { g.color = c; });
}

Tween DOAnchorPos(RectTransform& rect, glm::vec2 position, float duration) {
    return ComponentTween(rect, rect.anchoredPosition, position, duration,
                          [](RectTransform& r, glm::vec2 p) { r.anchoredPosition = p; });
}

Tween DOSizeDelta(RectTransform& rect, glm::vec2 size, float duration) {
    return ComponentTween(rect, rect.sizeDelta, size, duration, [](RectTransform& r, glm::vec2 s) { r.sizeDelta = s; });
}

Tween DOFillAmount(Image& image, float fill, float duration) {
    // Only the goal is clamped: a fill of 1.4 ends at 1, while the start is taken as it stands.
    return ComponentTween(image, image.fillAmount, std::clamp(fill, 0.f, 1.f), duration,
                          [](Image& i, float f) { i.fillAmount = f; });
}

}  // namespace engine
