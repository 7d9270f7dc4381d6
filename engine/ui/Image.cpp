/*
 * Builds the geometry of each image shape from a few ShapeBuilder primitives. Populate sets the
 * partial fill first, then draws the simple shapes straight into the rectangle. The remaining
 * shapes are icons, for which it switches the builder to a centred square with coordinates from -1
 * to 1 and, for the more complex ones, calls a helper. A flat paint leaves out the darker details,
 * so an outline copy is a plain silhouette.
 */
#include "engine/ui/Image.h"

#include <algorithm>
#include <cmath>

#include "engine/assets/Reflect.h"
#include "engine/ui/internal/ShapeBuilder.h"
#include "engine/ui/UiDrawList.h"

namespace engine {

// The names are matched to the values by position, so they must keep the order of the enum in
// Image.h.
ENGINE_ENUM(ImageShape, "Rect", "RoundedRect", "Circle", "Ring", "Triangle", "Arrow", "Coin", "Heart", "Skull", "Gear",
            "Lock", "Star", "Check", "Cross", "Plus");
ENGINE_ENUM(FillMethod, "Horizontal", "Vertical", "Radial360");
ENGINE_COMPONENT(Image, engine::Graphic) {
    t.Field("shape", &Image::shape);
    t.Field("cornerRadius", &Image::cornerRadius);
    t.Field("thickness", &Image::thickness);
    t.Field("fillAmount", &Image::fillAmount);
    t.Field("fillMethod", &Image::fillMethod);
    t.Field("fillOrigin", &Image::fillOrigin);
    t.Field("fillClockwise", &Image::fillClockwise);
}

namespace {

constexpr float kPi = 3.14159265358979f;

// Icon detail colours: the same hue, darker, for the parts drawn over the silhouette.
uint32_t Shade(const Color& c, float factor) {
    // Alpha is kept, so the details fade together with the silhouette.
    return UiDrawList::Pack(Color{c.r * factor, c.g * factor, c.b * factor, c.a});
}

void Heart(ShapeBuilder& b, uint32_t color) {
    constexpr int kCount = 48;
    glm::vec2 rim[kCount];
    for (int i = 0; i < kCount; ++i) {
        const float t = 2.f * kPi * i / kCount;
        const float s = std::sin(t);
        const float x = 16.f * s * s * s;
        const float y = 13.f * std::cos(t) - 5.f * std::cos(2 * t) - 2.f * std::cos(3 * t) - std::cos(4 * t);
        // Moves the curve up and scales it into the unit square. At t = 0, the notch, y = 5
        // becomes about 0.45; at t = pi, the tip, y = -17 becomes about -0.88.
        rim[i] = glm::vec2(x, y + 2.5f) / 16.5f;
    }
    b.Fan({0.f, 2.5f / 16.5f}, rim, kCount, color);
}

void Star(ShapeBuilder& b, uint32_t color) {
    glm::vec2 rim[10];
    for (int i = 0; i < 10; ++i) {
        const float a = kPi / 2 + kPi * i / 5;
        // Even points are the tips and odd ones the inner corners. The downward shift centres the
        // star vertically: its top is at 0.92 and its lowest tips are near -0.89.
        rim[i] = glm::vec2(std::cos(a), std::sin(a)) * (i % 2 == 0 ? 1.f : 0.45f) + glm::vec2(0.f, -0.08f);
    }
    b.Fan({0.f, -0.08f}, rim, 10, color);
}

void Gear(ShapeBuilder& b, const Color& c, uint32_t color, bool flat) {
    constexpr int kTeeth = 8;
    const float step = 2.f * kPi / (kTeeth * 2);
    for (int i = 0; i < kTeeth * 2; ++i) {
        const float r = i % 2 == 0 ? 1.f : 0.74f;
        // Sixteen sectors of 22.5 degrees alternate between tooth and gap. The half steps centre
        // the first tooth on angle 0, from -11.25 to 11.25 degrees.
        b.Band({0.f, 0.f}, {r, r}, {0.32f, 0.32f}, step * (i - 0.5f), step * (i + 0.5f), color);
    }
    // In a flat copy the hub stays an open hole.
    if (!flat) b.Ellipse({0.f, 0.f}, {0.32f, 0.32f}, Shade(c, 0.45f));
}

void Skull(ShapeBuilder& b, const Color& c, uint32_t color, bool flat) {
    b.Ellipse({0.f, 0.2f}, {0.78f, 0.75f}, color);
    b.RoundedBox({-0.44f, -0.92f}, {0.44f, -0.42f}, 0.12f, color);
    if (flat) return;
    const uint32_t dark = Shade(c, 0.15f);
    b.Ellipse({-0.3f, 0.1f}, {0.2f, 0.22f}, dark);
    b.Ellipse({0.3f, 0.1f}, {0.2f, 0.22f}, dark);
    // Repeating the last corner turns the quad into a triangle, here the nose.
    b.Quad({-0.09f, -0.32f}, {0.09f, -0.32f}, {0.f, -0.12f}, {0.f, -0.12f}, dark);
    for (float x : {-0.15f, 0.15f}) b.Box({x - 0.035f, -0.92f}, {x + 0.035f, -0.62f}, dark);
}

void Lock(ShapeBuilder& b, const Color& c, uint32_t color, bool flat) {
    b.Band({0.f, 0.15f}, {0.55f, 0.6f}, {0.33f, 0.38f}, 0.f, kPi, color);
    // The legs carry the half ring down from y = 0.15 to -0.1, slightly below the body's top edge
    // at -0.08, so no gap shows.
    b.Box({-0.55f, -0.1f}, {-0.33f, 0.15f}, color);
    b.Box({0.33f, -0.1f}, {0.55f, 0.15f}, color);
    b.RoundedBox({-0.78f, -1.f}, {0.78f, -0.08f}, 0.16f, color);
    if (flat) return;
    const uint32_t dark = Shade(c, 0.3f);
    b.Ellipse({0.f, -0.45f}, {0.14f, 0.14f}, dark);
    b.Quad({-0.07f, -0.78f}, {0.07f, -0.78f}, {0.05f, -0.45f}, {-0.05f, -0.45f}, dark);
}

void Coin(ShapeBuilder& b, const Color& c, uint32_t color, bool flat) {
    b.Ellipse({0.f, 0.f}, {1.f, 1.f}, color);
    if (flat) return;
    b.Band({0.f, 0.f}, {0.8f, 0.8f}, {0.66f, 0.66f}, 0.f, 2.f * kPi, Shade(c, 0.75f));
    b.RoundedBox({-0.14f, -0.45f}, {0.14f, 0.45f}, 0.1f, Shade(c, 0.75f));
}

}  // namespace

void Image::Populate(UiDrawList& out, const glm::mat3& m, const UiRect& r, const UiPaint& paint) const {
    ShapeBuilder b(out, m);
    // The fill is set up with the whole rectangle, before any shape is added and before SetFrame
    // changes the coordinates.
    if (!b.SetFill(r, fillMethod, fillOrigin, fillClockwise, fillAmount)) return;
    const uint32_t color = UiDrawList::Pack(paint.color);
    const glm::vec2 c = r.center();
    const glm::vec2 half = r.size() * 0.5f;
    switch (shape) {
        case ImageShape::Rect: return b.Box(r.min(), r.max(), color);
        case ImageShape::RoundedRect: return b.RoundedBox(r.min(), r.max(), cornerRadius, color);
        case ImageShape::Circle: return b.Ellipse(c, half, color);
        case ImageShape::Ring: {
            // A thickness of 0.2 puts the inner edge at 0.8 of each half size, so 50 gives 40. A
            // thickness of 1 closes the hole, and the clamp keeps the inner edge from turning
            // negative.
            const float inner = 1.f - std::clamp(thickness, 0.f, 1.f);
            return b.Band(c, half, half * inner, 0.f, 2.f * kPi, color);
        }
        case ImageShape::Triangle: return b.Quad(r.min(), {r.xMax, r.yMin}, {c.x, r.yMax}, {c.x, r.yMax}, color);
        default: break;
    }
    // Icons: drawn in the largest centred square, in unit coordinates.
    const float unit = std::min(half.x, half.y);
    b.SetFrame(c, {unit, unit});
    switch (shape) {
        case ImageShape::Arrow:
            b.Quad({-0.9f, 0.05f}, {0.9f, 0.05f}, {0.f, 1.f}, {0.f, 1.f}, color);
            b.Box({-0.33f, -1.f}, {0.33f, 0.05f}, color);
            break;
        case ImageShape::Coin: Coin(b, paint.color, color, paint.flat); break;
        case ImageShape::Heart: Heart(b, color); break;
        case ImageShape::Skull: Skull(b, paint.color, color, paint.flat); break;
        case ImageShape::Gear: Gear(b, paint.color, color, paint.flat); break;
        case ImageShape::Lock: Lock(b, paint.color, color, paint.flat); break;
        case ImageShape::Star: Star(b, color); break;
        case ImageShape::Check:
            b.Stroke({-0.8f, 0.05f}, {-0.25f, -0.55f}, 0.3f, color);
            // Starts a little beyond the end of the first stroke, so that the two overlap and the
            // corner is filled.
            b.Stroke({-0.36f, -0.64f}, {0.85f, 0.62f}, 0.3f, color);
            break;
        case ImageShape::Cross:
            b.Stroke({-0.75f, -0.75f}, {0.75f, 0.75f}, 0.3f, color);
            b.Stroke({-0.75f, 0.75f}, {0.75f, -0.75f}, 0.3f, color);
            break;
        case ImageShape::Plus:
            b.Box({-0.15f, -0.85f}, {0.15f, 0.85f}, color);
            // The bar is split around the upright, so no area is covered twice and a translucent
            // colour stays even.
            b.Box({-0.85f, -0.15f}, {-0.15f, 0.15f}, color);
            b.Box({0.15f, -0.15f}, {0.85f, 0.15f}, color);
            break;
        default: break;
    }
}

}  // namespace engine
