/*
 * Works in two passes over the active children that have a RectTransform, repeated each
 * LateUpdate. The first adds up their heights, the second hands out positions downwards from the
 * top edge.
 */
#include "ui/UIVerticalStack.h"

#include "engine/assets/Reflect.h"
#include "engine/scene/SceneObject.h"
#include "engine/ui/RectTransform.h"

void UIVerticalStack::LateUpdate() {
    float total = 0.f;
    int count = 0;
    for (const engine::SceneObject* child : object().children())
        if (child->activeSelf())
            if (const auto* rect = child->GetComponent<engine::RectTransform>()) {
                total += rect->sizeDelta.y;
                ++count;
            }
    if (count == 0) return;
    // Gaps lie only between items. Two items 100 high with spacing 40 total 240, so top starts at
    // 120 and the centres land at 70 and -70.
    total += spacing * static_cast<float>(count - 1);
    float top = total * 0.5f;
    for (const engine::SceneObject* child : object().children()) {
        if (!child->activeSelf()) continue;
        auto* rect = child->GetComponent<engine::RectTransform>();
        if (!rect) continue;
        // Centre anchors and pivot are the authored layout of stacked items.
        rect->anchoredPosition = {0.f, top - rect->sizeDelta.y * 0.5f};
        top -= rect->sizeDelta.y + spacing;
    }
}

ENGINE_COMPONENT(UIVerticalStack, engine::Component) { t.Field("spacing", &UIVerticalStack::spacing); }
