#include "engine/physics/internal/ShapeMath.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <cstring>

#include <glm/geometric.hpp>
#include <glm/gtc/quaternion.hpp>

namespace engine {
namespace {

float Sane(float v) { return std::isfinite(v) ? std::fabs(v) : 0.f; }
glm::vec3 Sane(const glm::vec3& v) { return {Sane(v.x), Sane(v.y), Sane(v.z)}; }

// A float's bits (the browser build's standard library has no std::bit_cast).
uint32_t Bits(float v) {
    uint32_t bits;
    std::memcpy(&bits, &v, sizeof bits);
    return bits;
}

bool IsWorldAxis(const glm::vec3& a) {
    const glm::vec3 m = glm::abs(a);
    return std::max({m.x, m.y, m.z}) > 0.99999f;
}

}  // namespace

namespace {

// A box's world extents from its unit axes and scaled half extents.
glm::vec3 BoxExtents(const glm::mat3& axes, const glm::vec3& half, bool axisAligned) {
    // Unrotated: the extents are the halves.
    if (axisAligned && axes[0].x == 1.f && axes[1].y == 1.f) return half;
    glm::vec3 e(0.f);
    if (axisAligned) {
        // Axes are the world's up to order and sign: the extents are the halves, permuted.
        e = half;
        for (int i = 0; i < 3; ++i)
            for (int k = 0; k < 3; ++k)
                if (std::fabs(axes[i][k]) > 0.5f) e[k] = half[i];
    } else {
        for (int i = 0; i < 3; ++i) e += glm::abs(axes[i]) * half[i];
    }
    return e;
}

// The shape from its world centre, unit axes and the object's scale along them. A box is built
// member by member: most placings are boxes, and a default shape first costs a block fill.
WorldShape Finish(const LocalShape& local, const glm::vec3& center, const glm::mat3& axes, const glm::vec3& scale,
                  bool axisAligned) {
    const glm::vec3 c = std::isfinite(center.x + center.y + center.z) ? center : glm::vec3(0.f);
    if (local.type == ShapeType::Box) {
        const glm::vec3 half = Sane(local.halfExtents) * scale;
        return {.type = ShapeType::Box,
                .center = c,
                .axes = axes,
                .half = half,
                .radius = 0.f,
                .p0 = c,
                .p1 = c,
                .axisAligned = axisAligned,
                .aabb = {c, BoxExtents(axes, half, axisAligned)}};
    }
    WorldShape s;
    s.type = local.type;
    s.axes = axes;
    s.center = c;
    if (local.type == ShapeType::Sphere) {
        s.radius = Sane(local.radius) * std::max({scale.x, scale.y, scale.z});
        s.p0 = s.p1 = s.center;
    } else {
        const int axis = std::clamp(local.axis, 0, 2);
        const int u = (axis + 1) % 3, v = (axis + 2) % 3;
        s.radius = Sane(local.radius) * std::max(scale[u], scale[v]);
        const float halfSegment = std::max(Sane(local.halfHeight) * scale[axis] - s.radius, 0.f);
        s.p0 = s.center - axes[axis] * halfSegment;
        s.p1 = s.center + axes[axis] * halfSegment;
    }
    const glm::vec3 lo = glm::min(s.p0, s.p1) - s.radius, hi = glm::max(s.p0, s.p1) + s.radius;
    s.aabb = {(lo + hi) * 0.5f, (hi - lo) * 0.5f};
    return s;
}

// Whether the matrix's linear part only scales along the world axes, by amounts the general
// placing keeps (above its 1e-12) whose squares are normal floats. Its column lengths are then
// the diagonal exactly (the square root of a rounded square gives the number back) and its unit
// columns the world axes: bit for bit what the general placing works out. An off-diagonal -0
// would leave a -0 in an axis, so only +0 counts. Characters and their triggers are placed
// under such matrices every step.
bool ScalesAlongAxes(const glm::mat4& m, glm::vec3& scale) {
    const uint32_t offDiagonal =
        Bits(m[0].y) | Bits(m[0].z) | Bits(m[1].x) | Bits(m[1].z) | Bits(m[2].x) | Bits(m[2].y);
    if (offDiagonal != 0u) return false;
    scale = {m[0].x, m[1].y, m[2].z};
    constexpr float kLow = 1e-12f, kHigh = 0x1p60f;  // also false for NaN
    return scale.x > kLow && scale.x <= kHigh && scale.y > kLow && scale.y <= kHigh && scale.z > kLow &&
           scale.z <= kHigh;
}

}  // namespace

WorldShape PlaceShape(const LocalShape& local, const glm::mat4& m) {
    const glm::vec3 center(m * glm::vec4(local.center, 1.f));
    glm::vec3 scale;
    if (ScalesAlongAxes(m, scale)) return Finish(local, center, glm::mat3(1.f), scale, true);
    glm::mat3 axes(1.f);
    for (int i = 0; i < 3; ++i) {
        const glm::vec3 column(m[i]);
        scale[i] = glm::length(column);
        if (scale[i] > 1e-12f && std::isfinite(scale[i])) axes[i] = column / scale[i];
        else scale[i] = 0.f;
    }
    const bool aligned = IsWorldAxis(axes[0]) && IsWorldAxis(axes[1]) && IsWorldAxis(axes[2]);
    return Finish(local, center, axes, scale, aligned);
}

WorldShape PlaceShape(const LocalShape& local, const glm::vec3& position, const glm::quat& rotation,
                      const glm::vec3& scale) {
    const glm::vec3 size = Sane(scale);
    const glm::vec3 offset = local.center * scale;
    if (rotation.w >= 1.f - 1e-7f || rotation.w <= -1.f + 1e-7f)
        return Finish(local, position + offset, glm::mat3(1.f), size, true);
    glm::mat3 axes = glm::mat3_cast(rotation);
    for (int i = 0; i < 3; ++i)
        if (scale[i] < 0.f) axes[i] = -axes[i];
    const bool aligned = IsWorldAxis(axes[0]) && IsWorldAxis(axes[1]) && IsWorldAxis(axes[2]);
    return Finish(local, position + rotation * offset, axes, size, aligned);
}

glm::vec3 ClosestPointOnBox(const WorldShape& box, const glm::vec3& p) {
    const glm::vec3 d = p - box.center;
    glm::vec3 q = box.center;
    for (int i = 0; i < 3; ++i) q += box.axes[i] * std::clamp(glm::dot(d, box.axes[i]), -box.half[i], box.half[i]);
    return q;
}

float ClosestParameter(const glm::vec3& a, const glm::vec3& b, const glm::vec3& p) {
    const glm::vec3 ab = b - a;
    const float len2 = glm::dot(ab, ab);
    return len2 > 1e-12f ? std::clamp(glm::dot(p - a, ab) / len2, 0.f, 1.f) : 0.f;
}

void ClosestPointsOfSegments(const glm::vec3& p0, const glm::vec3& p1, const glm::vec3& q0, const glm::vec3& q1,
                             glm::vec3& onP, glm::vec3& onQ) {
    const glm::vec3 d1 = p1 - p0, d2 = q1 - q0, r = p0 - q0;
    const float a = glm::dot(d1, d1), e = glm::dot(d2, d2), f = glm::dot(d2, r);
    float s = 0.f, t = 0.f;
    if (a <= 1e-12f && e <= 1e-12f) {
        onP = p0;
        onQ = q0;
        return;
    }
    if (a <= 1e-12f) {
        t = std::clamp(f / e, 0.f, 1.f);
    } else {
        const float c = glm::dot(d1, r);
        if (e <= 1e-12f) {
            s = std::clamp(-c / a, 0.f, 1.f);
        } else {
            const float b = glm::dot(d1, d2), denom = a * e - b * b;
            s = denom > 1e-12f ? std::clamp((b * f - c * e) / denom, 0.f, 1.f) : 0.f;
            t = (b * s + f) / e;
            if (t < 0.f) {
                t = 0.f;
                s = std::clamp(-c / a, 0.f, 1.f);
            } else if (t > 1.f) {
                t = 1.f;
                s = std::clamp((b - c) / a, 0.f, 1.f);
            }
        }
    }
    onP = p0 + d1 * s;
    onQ = q0 + d2 * t;
}

void ClosestPointsSegmentBox(const glm::vec3& p0, const glm::vec3& p1, const WorldShape& box, glm::vec3& onSegment,
                             glm::vec3& onBox) {
    // Alternating projections between two convex sets converge to their nearest pair; a few
    // rounds from the segment's point nearest the centre are plenty at these scales.
    float t = ClosestParameter(p0, p1, box.center);
    onSegment = p0 + (p1 - p0) * t;
    onBox = ClosestPointOnBox(box, onSegment);
    for (int i = 0; i < 6; ++i) {
        t = ClosestParameter(p0, p1, onBox);
        onSegment = p0 + (p1 - p0) * t;
        onBox = ClosestPointOnBox(box, onSegment);
    }
}

glm::vec3 ClosestPoint(const WorldShape& shape, const glm::vec3& p) {
    if (shape.type == ShapeType::Box) return ClosestPointOnBox(shape, p);
    const glm::vec3 c = shape.p0 + (shape.p1 - shape.p0) * ClosestParameter(shape.p0, shape.p1, p);
    const glm::vec3 d = p - c;
    const float len = glm::length(d);
    return len <= shape.radius ? p : c + d * (shape.radius / len);
}

float ProjectedRadius(const WorldShape& box, const glm::vec3& n) {
    return std::fabs(glm::dot(box.axes[0], n)) * box.half.x + std::fabs(glm::dot(box.axes[1], n)) * box.half.y +
           std::fabs(glm::dot(box.axes[2], n)) * box.half.z;
}

namespace {

bool BoxesOverlap(const WorldShape& a, const WorldShape& b) {
    if (a.axisAligned && b.axisAligned) {
        const glm::vec3 d = glm::abs(a.center - b.center), e = a.aabb.extents + b.aabb.extents;
        return d.x < e.x && d.y < e.y && d.z < e.z;
    }
    const glm::vec3 d = b.center - a.center;
    auto separated = [&](const glm::vec3& axis) {
        const float len2 = glm::dot(axis, axis);
        if (len2 < 1e-10f) return false;
        const glm::vec3 n = axis / std::sqrt(len2);
        return std::fabs(glm::dot(d, n)) >= ProjectedRadius(a, n) + ProjectedRadius(b, n);
    };
    for (int i = 0; i < 3; ++i)
        if (separated(a.axes[i]) || separated(b.axes[i])) return false;
    for (int i = 0; i < 3; ++i)
        for (int j = 0; j < 3; ++j)
            if (separated(glm::cross(a.axes[i], b.axes[j]))) return false;
    return true;
}

}  // namespace

bool Overlaps(const WorldShape& a, const WorldShape& b) {
    if (!a.aabb.Intersects(b.aabb)) return false;
    const bool aBox = a.type == ShapeType::Box, bBox = b.type == ShapeType::Box;
    if (aBox && bBox) return BoxesOverlap(a, b);
    if (aBox || bBox) {
        const WorldShape& box = aBox ? a : b;
        const WorldShape& round = aBox ? b : a;
        glm::vec3 onSegment, onBox;
        ClosestPointsSegmentBox(round.p0, round.p1, box, onSegment, onBox);
        const glm::vec3 d = onSegment - onBox;
        return glm::dot(d, d) < round.radius * round.radius;
    }
    glm::vec3 onA, onB;
    ClosestPointsOfSegments(a.p0, a.p1, b.p0, b.p1, onA, onB);
    const float r = a.radius + b.radius;
    const glm::vec3 d = onA - onB;
    return glm::dot(d, d) < r * r;
}

}  // namespace engine
