#pragma once
#include <glm/mat3x3.hpp>

#include "engine/core/Color.h"
#include "engine/scene/Component.h"
#include "engine/scene/Ref.h"
#include "engine/ui/UiRect.h"

namespace engine {

class RectTransform;
class UiDrawList;

// How one graphic is painted this time: the colour after tint, group alpha and grey-out; flat
// paints every part in that one colour (outline copies).
struct UiPaint {
    Color color;
    bool flat = false;
};

// A visible UI element on a RectTransform. Its colour is multiplied by the tint of a selectable
// that drives it and by the alpha of the canvas groups above; a UIEffect on its object greys it;
// an Outline on its object draws offset copies behind it. raycastTarget makes it take presses.
class Graphic : public Component {
public:
    Color color = Color::White();
    bool raycastTarget = true;

    RectTransform* rectTransform() const;

    // Multiplier set by a selectable (pressed, disabled looks); not authored.
    void SetTint(const Color& tint) { tint_ = tint; }
    const Color& tint() const { return tint_; }

    // Appends the graphic with its outline in screen pixels; groupAlpha from the layout pass.
    void Draw(UiDrawList& out, float groupAlpha) const;
    // The colour it would be drawn in (tint, alpha, grey-out applied).
    Color DrawColor(float groupAlpha) const;

protected:
    // Appends the shape for the rectangle r (own units) mapped by m.
    virtual void Populate(UiDrawList& out, const glm::mat3& m, const UiRect& r, const UiPaint& paint) const = 0;

private:
    Color tint_ = Color::White();
    mutable Ref<RectTransform> rect_;  // found on first use
};

}  // namespace engine
