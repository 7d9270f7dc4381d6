/*
 * Finds the contact between two placed shapes: a normal from the first to the second and up to
 * four points, with a separation that is negative where they overlap. Collide picks the routine by
 * shape type. Spheres and capsules are handled as segments with a radius, while two boxes go
 * through a separating axis test and then a corner test. Pairs farther apart than the margin
 * report no contact. The routines append to the manifold, so its count has to be zero before they
 * run.
 */
#include "engine/physics/internal/Narrowphase.h"

#include <algorithm>
#include <cmath>

#include <glm/geometric.hpp>

#include "engine/physics/internal/ShapeMath.h"

namespace engine {
namespace {

// A normal for points that coincide: up, the side-view world's usual answer.
glm::vec3 SafeDirection(const glm::vec3& d, float& length) {
    // The length is written for coinciding points too, so callers still get a valid separation of
    // about minus the radii.
    length = glm::length(d);
    return length > 1e-6f ? d / length : glm::vec3(0.f, 1.f, 0.f);
}

void AddPoint(Manifold& m, const glm::vec3& point, float separation) {
    if (m.count < 4) {
        m.points[m.count++] = {point, separation};
        return;
    }
    // Keep the deepest four.
    int shallowest = 0;
    for (int i = 1; i < 4; ++i)
        if (m.points[i].separation > m.points[shallowest].separation) shallowest = i;
    if (separation < m.points[shallowest].separation) m.points[shallowest] = {point, separation};
}

bool RoundRound(const WorldShape& a, const WorldShape& b, float margin, Manifold& out) {
    glm::vec3 onA, onB;
    ClosestPointsOfSegments(a.p0, a.p1, b.p0, b.p1, onA, onB);
    float dist;
    const glm::vec3 n = SafeDirection(onB - onA, dist);
    const float separation = dist - a.radius - b.radius;
    if (separation > margin) return false;
    out.normal = n;
    // The point lies midway between the two surfaces. With radii of 0.5 and centres 0.9 apart,
    // separation is -0.1 and the point is 0.45 from onA.
    AddPoint(out, onA + n * (a.radius + separation * 0.5f), separation);
    return true;
}

// A sphere at c with radius r against a box; the normal points from the sphere to the box.
bool SphereBox(const glm::vec3& c, float r, const WorldShape& box, float margin, glm::vec3& normal, glm::vec3& point,
               float& separation) {
    const glm::vec3 q = ClosestPointOnBox(box, c);
    float dist;
    // A squared distance of 1e-12 is a length of 1e-6, matching the limit in SafeDirection, so its
    // upward fallback stays out of this branch.
    if (glm::dot(c - q, c - q) > 1e-12f) {
        const glm::vec3 outward = SafeDirection(c - q, dist);
        separation = dist - r;
        normal = -outward;
    } else {
        // The centre is inside: leave through the nearest face.
        const glm::vec3 d = c - box.center;
        int axis = 0;
        float best = INFINITY, sign = 1.f;
        for (int i = 0; i < 3; ++i) {
            const float along = glm::dot(d, box.axes[i]);
            const float room = box.half[i] - std::fabs(along);
            if (room < best) {
                best = room;
                axis = i;
                sign = along >= 0.f ? 1.f : -1.f;
            }
        }
        normal = -box.axes[axis] * sign;
        // The sphere must travel to the face and then its whole radius. In a box of half size 1, a
        // centre at 0.8 with radius 0.5 has 0.2 of room, so the separation is -0.7.
        separation = -best - r;
    }
    if (separation > margin) return false;
    point = c + normal * (r + separation * 0.5f);
    return true;
}

bool RoundBox(const WorldShape& round, const WorldShape& box, float margin, Manifold& out) {
    glm::vec3 normal, point;
    float separation, deepest = INFINITY;
    // Each sample within the margin adds a point, but the manifold has one normal, so the deepest
    // sample supplies it.
    auto add = [&](const glm::vec3& c) {
        if (!SphereBox(c, round.radius, box, margin, normal, point, separation)) return;
        if (separation < deepest) {
            deepest = separation;
            out.normal = normal;
        }
        AddPoint(out, point, separation);
    };
    add(round.p0);
    if (round.type == ShapeType::Capsule) {
        add(round.p1);
        // A capsule across a box edge touches it between its ends.
        glm::vec3 onSegment, onBox;
        ClosestPointsSegmentBox(round.p0, round.p1, box, onSegment, onBox);
        const float t = ClosestParameter(round.p0, round.p1, onSegment);
        // Near either end this sample would almost repeat a point already added for p0 or p1.
        if (t > 0.05f && t < 0.95f) add(onSegment);
    }
    return out.count > 0;
}

void Corners(const WorldShape& box, glm::vec3 (&out)[8]) {
    const glm::vec3 x = box.axes[0] * box.half.x, y = box.axes[1] * box.half.y, z = box.axes[2] * box.half.z;
    // The low three bits of i pick the signs: i = 5 gives +x, -y, +z.
    for (int i = 0; i < 8; ++i) out[i] = box.center + ((i & 1) ? x : -x) + ((i & 2) ? y : -y) + ((i & 4) ? z : -z);
}

bool InsideGrown(const WorldShape& box, const glm::vec3& p, float grow) {
    const glm::vec3 d = p - box.center;
    for (int i = 0; i < 3; ++i)
        if (std::fabs(glm::dot(d, box.axes[i])) > box.half[i] + grow) return false;
    return true;
}

// The corner of the box farthest along n; an axis at right angles to n takes its positive side.
glm::vec3 Support(const WorldShape& box, const glm::vec3& n) {
    glm::vec3 p = box.center;
    for (int i = 0; i < 3; ++i) p += box.axes[i] * (glm::dot(box.axes[i], n) >= 0.f ? box.half[i] : -box.half[i]);
    return p;
}

bool BoxBox(const WorldShape& a, const WorldShape& b, float margin, Manifold& out) {
    const glm::vec3 d = b.center - a.center;
    float best = -INFINITY;
    glm::vec3 normal(0.f, 1.f, 0.f);
    // Edge axes are taken only when clearly better, so that resting boxes keep face contacts.
    auto test = [&](const glm::vec3& axis, float bias) {
        const float len2 = glm::dot(axis, axis);
        // Parallel edges have a cross product near zero, which gives no direction to test, so the
        // axis is passed over.
        if (len2 < 1e-8f) return true;
        const glm::vec3 n = axis / std::sqrt(len2);
        const float along = glm::dot(d, n);
        const float s = std::fabs(along) - ProjectedRadius(a, n) - ProjectedRadius(b, n);
        // One axis with a gap wider than the margin proves the boxes apart and ends the search.
        if (s > margin) return false;
        // The largest separation wins, less its bias. With a face at -0.10, an edge at -0.095
        // scores -0.105 and loses.
        if (s - bias > best) {
            best = s - bias;
            normal = along >= 0.f ? n : -n;
        }
        return true;
    };
    for (int i = 0; i < 3; ++i)
        if (!test(a.axes[i], 0.f) || !test(b.axes[i], 1e-4f)) return false;
    // When both boxes are aligned, the cross products are zero or repeat a face axis, so these
    // nine tests add nothing.
    if (!(a.axisAligned && b.axisAligned))
        for (int i = 0; i < 3; ++i)
            for (int j = 0; j < 3; ++j)
                if (!test(glm::cross(a.axes[i], b.axes[j]), 0.01f)) return false;
    out.normal = normal;
    // These are a's farthest extent along the normal and b's nearest. With planeA at 1, a corner
    // of b at 0.9 has separation -0.1 and its point goes to 0.95.
    const float planeA = glm::dot(a.center, normal) + ProjectedRadius(a, normal);
    const float planeB = glm::dot(b.center, normal) - ProjectedRadius(b, normal);
    glm::vec3 corners[8];
    Corners(b, corners);
    for (const glm::vec3& c : corners) {
        const float s = glm::dot(c, normal) - planeA;
        if (s <= margin && InsideGrown(a, c, margin)) AddPoint(out, c - normal * (s * 0.5f), s);
    }
    // Both corner sets are needed: when a small box rests on a large one, only the small one's
    // corners lie within the other.
    Corners(a, corners);
    for (const glm::vec3& c : corners) {
        const float s = planeB - glm::dot(c, normal);
        if (s <= margin && InsideGrown(b, c, margin)) AddPoint(out, c + normal * (s * 0.5f), s);
    }
    if (out.count == 0) {
        // Edge across edge: one point between the deepest features.
        const glm::vec3 pa = Support(a, normal), pb = Support(b, -normal);
        AddPoint(out, (pa + pb) * 0.5f, std::min(best, margin));
    }
    return true;
}

}  // namespace

bool Collide(const WorldShape& a, const WorldShape& b, float margin, Manifold& out) {
    out.count = 0;
    const bool aBox = a.type == ShapeType::Box, bBox = b.type == ShapeType::Box;
    if (aBox && bBox) return BoxBox(a, b, margin, out);
    if (!aBox && !bBox) return RoundRound(a, b, margin, out);
    if (bBox) return RoundBox(a, b, margin, out);
    if (!RoundBox(b, a, margin, out)) return false;
    // RoundBox was called with the shapes swapped, so its normal runs from b to a. The points lie
    // between the surfaces and need no change.
    out.normal = -out.normal;
    return true;
}

}  // namespace engine
