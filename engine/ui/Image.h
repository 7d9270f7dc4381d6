#pragma once
#include "engine/ui/Graphic.h"

namespace engine {

// Procedural shapes. Icons keep their aspect: they are drawn in the largest centred square.
enum class ImageShape {
    Rect,
    RoundedRect,
    Circle,
    Ring,
    Triangle,
    Arrow,
    Coin,
    Heart,
    Skull,
    Gear,
    Lock,
    Star,
    Check,
    Cross,
    Plus
};
enum class FillMethod { Horizontal, Vertical, Radial360 };

// A filled shape. fillAmount (0..1) shows part of it: Horizontal from fillOrigin 0 = left,
// 1 = right; Vertical from 0 = bottom, 1 = top; Radial360 from 0 = bottom, 1 = right, 2 = top,
// 3 = left, clockwise unless fillClockwise is false.
class Image : public Graphic {
public:
    ImageShape shape = ImageShape::Rect;
    float cornerRadius = 16.f;  // RoundedRect, in reference pixels
    float thickness = 0.2f;     // Ring, as a fraction of the radius
    float fillAmount = 1.f;
    FillMethod fillMethod = FillMethod::Horizontal;
    int fillOrigin = 0;
    bool fillClockwise = true;

protected:
    void Populate(UiDrawList& out, const glm::mat3& m, const UiRect& r, const UiPaint& paint) const override;
};

}  // namespace engine
