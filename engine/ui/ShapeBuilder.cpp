/*
 * Breaks shapes into convex polygons, clips them to a partial fill and hands them to the draw list
 * in screen coordinates. The shape methods end in Convex, which maps points through the current
 * frame, and Emit then clips and transforms them. SetFill and SetFrame leave state that later
 * shapes use, so both belong before the drawing calls they should affect. Curves take their
 * segment count from their approximate size in pixels.
 */
#include "engine/ui/internal/ShapeBuilder.h"

#include <algorithm>
#include <cmath>

#include "engine/ui/UiDrawList.h"

namespace engine {

namespace {

constexpr float kPi = 3.14159265358979f;
// The largest outline built here is an ellipse of 64 points, which leaves room for those that
// clipping adds.
constexpr int kMaxPoints = 80;

glm::vec2 Dir(float angle) { return {std::cos(angle), std::sin(angle)}; }

// Sutherland-Hodgman against one half plane; returns the new count.
int ClipAgainst(const glm::vec2* in, int count, glm::vec2 normal, float offset, glm::vec2* out) {
    int n = 0;
    for (int i = 0; i < count; ++i) {
        const glm::vec2 a = in[i], b = in[(i + 1) % count];
        // Signed distances from the plane, in units of the normal's length: zero or below is
        // inside and kept.
        const float da = normal.x * a.x + normal.y * a.y - offset;
        const float db = normal.x * b.x + normal.y * b.y - offset;
        if (da <= 0.f && n < kMaxPoints) out[n++] = a;
        // The edge crosses the plane, so the crossing point is added. With da = -1 and db = 3 the
        // factor is 0.25, a quarter of the way from a to b.
        if ((da < 0.f) != (db < 0.f) && da != db && n < kMaxPoints) out[n++] = a + (b - a) * (da / (da - db));
    }
    return n;
}

}  // namespace

ShapeBuilder::ShapeBuilder(UiDrawList& out, const glm::mat3& toScreen) : out_(out), toScreen_(toScreen) {
    // The root of the determinant's size is the mean scale: stretching by 2 in x and 8 in y gives
    // 4.
    screenScale_ = std::sqrt(std::abs(toScreen[0][0] * toScreen[1][1] - toScreen[1][0] * toScreen[0][1]));
}

bool ShapeBuilder::SetFill(const UiRect& r, FillMethod method, int origin, bool clockwise, float amount) {
    // One set without planes clips nothing, which is the full fill. A false result means there is
    // nothing to draw, yet the set is left unclipped, so the caller has to skip drawing.
    setCount_ = 1;
    sets_[0].count = 0;
    if (!(amount > 0.f)) return false;  // empty, or not a number
    if (amount >= 1.f) return true;
    if (method == FillMethod::Horizontal) {
        // For a rectangle from 0 to 100 and amount 0.3, origin 1 keeps x >= 70 and other origins
        // keep x <= 30. The negated normal and offset turn "at least" into the "at most" form that
        // ClipAgainst expects.
        sets_[0].planes[0] = origin == 1 ? Plane{{-1.f, 0.f}, -(r.xMax - r.width() * amount)}
                                         : Plane{{1.f, 0.f}, r.xMin + r.width() * amount};
        sets_[0].count = 1;
        return true;
    }
    if (method == FillMethod::Vertical) {
        sets_[0].planes[0] = origin == 1 ? Plane{{0.f, -1.f}, -(r.yMax - r.height() * amount)}
                                         : Plane{{0.f, 1.f}, r.yMin + r.height() * amount};
        sets_[0].count = 1;
        return true;
    }
    // Radial: the swept wedge in pieces of at most a quarter turn, each convex.
    static constexpr float kStart[4] = {-kPi / 2, 0.f, kPi / 2, kPi};
    const float start = kStart[std::clamp(origin, 0, 3)];
    const float sweep = amount * 2.f * kPi;
    // Angles grow counterclockwise, so a clockwise wedge begins one sweep earlier and ends at
    // start.
    const float from = clockwise ? start - sweep : start;
    const glm::vec2 c = r.center();
    // The small subtraction stops rounding from adding an empty piece: 0.5 gives 2 pieces, 0.6
    // gives 3.
    setCount_ = std::clamp(static_cast<int>(std::ceil(amount * 4.f - 1e-4f)), 1, 4);
    for (int i = 0; i < setCount_; ++i) {
        const float a0 = from + sweep * i / setCount_;
        const float a1 = from + sweep * (i + 1) / setCount_;
        const glm::vec2 d0 = Dir(a0), d1 = Dir(a1);
        // Both normals point out of the wedge. For a piece from 0 to 90 degrees they are (0, -1)
        // and (-1, 0), which keeps y >= 0 and x >= 0 around the centre.
        const glm::vec2 n0{d0.y, -d0.x}, n1{-d1.y, d1.x};
        sets_[i].planes[0] = Plane{n0, n0.x * c.x + n0.y * c.y};
        sets_[i].planes[1] = Plane{n1, n1.x * c.x + n1.y * c.y};
        sets_[i].count = 2;
    }
    return true;
}

void ShapeBuilder::SetFrame(glm::vec2 center, glm::vec2 unit) {
    center_ = center;
    unit_ = unit;
}

void ShapeBuilder::Emit(const glm::vec2* local, int count, uint32_t color) {
    glm::vec2 a[kMaxPoints], b[kMaxPoints];
    for (int s = 0; s < setCount_; ++s) {
        int n = std::min(count, kMaxPoints);
        // Each set starts from the untouched outline, because clipping overwrites a. The planes
        // are in local units, so the screen transform has to wait until after them.
        std::copy(local, local + n, a);
        for (int p = 0; p < sets_[s].count && n >= 3; ++p) {
            n = ClipAgainst(a, n, sets_[s].planes[p].normal, sets_[s].planes[p].offset, b);
            std::copy(b, b + n, a);
        }
        if (n < 3) continue;
        for (int i = 0; i < n; ++i) a[i] = Apply(toScreen_, a[i]);
        out_.AddConvex(a, n, color);
    }
}

void ShapeBuilder::Convex(const glm::vec2* points, int count, uint32_t color) {
    glm::vec2 local[kMaxPoints];
    const int n = std::min(count, kMaxPoints);
    for (int i = 0; i < n; ++i) local[i] = Local(points[i]);
    Emit(local, n, color);
}

void ShapeBuilder::Quad(glm::vec2 a, glm::vec2 b, glm::vec2 c, glm::vec2 d, uint32_t color) {
    const glm::vec2 p[4] = {a, b, c, d};
    Convex(p, 4, color);
}

void ShapeBuilder::Box(glm::vec2 min, glm::vec2 max, uint32_t color) {
    Quad(min, {max.x, min.y}, max, {min.x, max.y}, color);
}

void ShapeBuilder::RoundedBox(glm::vec2 min, glm::vec2 max, float radius, uint32_t color) {
    // Limits the radius to half the shorter side, so corners cannot overlap: a 100 by 40 box asked
    // for 30 gets 20.
    radius = std::clamp(radius, 0.f, std::min(max.x - min.x, max.y - min.y) * 0.5f);
    if (radius <= 0.f) return Box(min, max, color);
    // At most 12 steps make 13 points per corner, 52 in all, which is exactly the size of p.
    const int steps = std::clamp(Segments(radius) / 4, 2, 12);
    // Starts at the max x, min y corner and runs counterclockwise to match the angles below, which
    // begin at -90 degrees; another order would make the outline cross itself.
    const glm::vec2 centers[4] = {{max.x - radius, min.y + radius},
                                  {max.x - radius, max.y - radius},
                                  {min.x + radius, max.y - radius},
                                  {min.x + radius, min.y + radius}};
    glm::vec2 p[4 * 13];
    int n = 0;
    for (int corner = 0; corner < 4; ++corner)
        for (int i = 0; i <= steps; ++i) {
            const float a = -kPi / 2 + (corner + static_cast<float>(i) / steps) * kPi / 2;
            p[n++] = centers[corner] + Dir(a) * radius;
        }
    Convex(p, n, color);
}

void ShapeBuilder::Ellipse(glm::vec2 center, glm::vec2 radii, uint32_t color) {
    const int n = std::min(Segments(std::max(radii.x, radii.y)), kMaxPoints);
    glm::vec2 p[kMaxPoints];
    for (int i = 0; i < n; ++i) p[i] = center + Dir(2.f * kPi * i / n) * radii;
    Convex(p, n, color);
}

void ShapeBuilder::Band(glm::vec2 center, glm::vec2 outer, glm::vec2 inner, float a0, float a1, uint32_t color) {
    const int full = Segments(std::max(outer.x, outer.y));
    // Takes the arc's share of a full circle: a quarter turn at 64 segments becomes 16 quads. A
    // ring is not convex, so it is sent piece by piece.
    const int n = std::max(1, static_cast<int>(std::ceil(full * std::abs(a1 - a0) / (2.f * kPi))));
    for (int i = 0; i < n; ++i) {
        const glm::vec2 d0 = Dir(a0 + (a1 - a0) * i / n), d1 = Dir(a0 + (a1 - a0) * (i + 1) / n);
        Quad(center + d0 * inner, center + d0 * outer, center + d1 * outer, center + d1 * inner, color);
    }
}

void ShapeBuilder::Fan(glm::vec2 center, const glm::vec2* rim, int count, uint32_t color) {
    for (int i = 0; i < count; ++i) {
        // The modulo joins the last rim point back to the first, closing the shape.
        const glm::vec2 p[3] = {center, rim[i], rim[(i + 1) % count]};
        Convex(p, 3, color);
    }
}

void ShapeBuilder::Stroke(glm::vec2 a, glm::vec2 b, float width, uint32_t color) {
    const glm::vec2 d = b - a;
    const float len = std::sqrt(d.x * d.x + d.y * d.y);
    if (len <= 0.f) return;
    // Perpendicular to the line and half the width long: for d = (3, 4) and width 2 it is (-0.8,
    // 0.6). The length check above prevents a division by zero.
    const glm::vec2 n = glm::vec2(-d.y, d.x) * (width * 0.5f / len);
    Quad(a - n, b - n, b + n, a + n, color);
}

int ShapeBuilder::Segments(float radius) const {
    const float pixels = radius * std::max(unit_.x, unit_.y) * screenScale_;
    // A radius of 50 pixels gives 30 segments; the limits keep small circles round and large ones
    // within the point buffers.
    return std::clamp(static_cast<int>(pixels * 0.6f), 16, 64);
}

}  // namespace engine
