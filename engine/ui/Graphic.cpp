/*
 * Draws a UI element in its final colour, with outline copies behind it. Draw takes the matrix and
 * rectangle from the RectTransform's layout, so layout must have run first, and leaves the shape
 * itself to the subclass's Populate.
 */
#include "engine/ui/Graphic.h"

#include <algorithm>

#include "engine/assets/Reflect.h"
#include "engine/ui/Outline.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/UIEffect.h"

namespace engine {

ENGINE_ABSTRACT_COMPONENT(Graphic, engine::Component) {
    t.Field("color", &Graphic::color);
    t.Field("raycastTarget", &Graphic::raycastTarget);
}

RectTransform* Graphic::rectTransform() const {
    // A failed lookup is not remembered, so a RectTransform added later is still found.
    if (!rect_) rect_.Reset(object().GetComponent<RectTransform>());
    return rect_.get();
}

Color Graphic::DrawColor(float groupAlpha) const {
    Color c{color.r * tint_.r, color.g * tint_.g, color.b * tint_.b, color.a * tint_.a * groupAlpha};
    const RectTransform* rt = rectTransform();
    const UIEffect* effect = rt ? rt->siblings().effect.get() : nullptr;
    if (effect && effect->enabled() && effect->effectFactor > 0.f) {
        // Weighted by perceived brightness: pure red at full effect becomes a grey of 0.299. Alpha
        // is left as it was.
        const float grey = 0.299f * c.r + 0.587f * c.g + 0.114f * c.b;
        c = Color::Lerp(c, Color{grey, grey, grey, c.a}, std::min(effect->effectFactor, 1.f));
    }
    return c;
}

void Graphic::Draw(UiDrawList& out, float groupAlpha) const {
    const RectTransform* rt = rectTransform();
    if (!rt) return;
    const glm::mat3& m = rt->layoutMatrix();
    const UiRect& r = rt->layoutRect();
    const Color c = DrawColor(groupAlpha);
    if (c.a <= 0.f) return;
    if (const Outline* outline = rt->siblings().outline.get(); outline && outline->enabled()) {
        const Color& e = outline->effectColor;
        const UiPaint paint{Color{e.r, e.g, e.b, e.a * c.a}, true};
        const glm::vec2 d = outline->effectDistance;
        const glm::vec2 offsets[4] = {{d.x, d.y}, {-d.x, d.y}, {d.x, -d.y}, {-d.x, -d.y}};
        // The copies go in before the graphic so that it covers them.
        for (const glm::vec2& o : offsets) {
            glm::mat3 shifted = m;
            // The offset is in the graphic's own units and passes through the matrix, so it scales
            // and turns with the element: at scale 2, (1, -1) moves the copy by (2, -2) pixels.
            shifted[2][0] += m[0][0] * o.x + m[1][0] * o.y;
            shifted[2][1] += m[0][1] * o.x + m[1][1] * o.y;
            Populate(out, shifted, r, paint);
        }
    }
    Populate(out, m, r, UiPaint{c, false});
}

}  // namespace engine
