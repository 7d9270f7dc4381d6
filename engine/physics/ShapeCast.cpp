/*
 * Sweeps a sphere against a placed shape by growing the shape by the sphere's radius and casting
 * the centre as a ray. Boxes go to RayBox; spheres and capsules share RayCapsule, a sphere being a
 * segment of no length. RayBox turns to RayCapsule for its rounded edges, and RayCapsule to
 * RaySphere for its ends. The direction must have unit length, since RaySphere's quadratic leaves
 * out its square.
 */
#include "engine/physics/internal/ShapeCast.h"

#include <algorithm>
#include <cmath>

#include <glm/geometric.hpp>

namespace engine {
namespace {

// Takes the nearer root of t*t + 2bt + cc = 0. From 5 units away, straight at a sphere of radius
// 1: b = -5, cc = 24, disc = 1, so t = 4. An origin inside the sphere gives a negative root and no
// hit.
bool RaySphere(const glm::vec3& o, const glm::vec3& d, const glm::vec3& c, float r, float& t, glm::vec3& n) {
    const glm::vec3 m = o - c;
    const float b = glm::dot(m, d), cc = glm::dot(m, m) - r * r;
    if (cc > 0.f && b > 0.f) return false;
    const float disc = b * b - cc;
    if (disc < 0.f) return false;
    t = -b - std::sqrt(disc);
    if (t < 0.f) return false;
    const glm::vec3 out = o + d * t - c;
    const float len = glm::length(out);
    // With a radius of zero the hit point is the centre itself, which has no outward direction.
    n = len > 1e-9f ? out / len : -d;
    return true;
}

bool RayCapsule(const glm::vec3& o, const glm::vec3& d, const glm::vec3& p0, const glm::vec3& p1, float r, float& t,
                glm::vec3& n) {
    const glm::vec3 ab = p1 - p0;
    const float len2 = glm::dot(ab, ab);
    bool hit = false;
    float best = INFINITY;
    glm::vec3 bestNormal(0.f);
    if (len2 > 1e-12f) {
        const glm::vec3 ao = o - p0;
        // Without their parts along the segment, ray and origin see the side as a circle.
        const glm::vec3 dPerp = d - ab * (glm::dot(d, ab) / len2);
        const glm::vec3 oPerp = ao - ab * (glm::dot(ao, ab) / len2);
        const float a = glm::dot(dPerp, dPerp), b = glm::dot(dPerp, oPerp), c = glm::dot(oPerp, oPerp) - r * r;
        const float disc = b * b - a * c;
        // A ray parallel to the segment can only meet the ends.
        if (a > 1e-12f && disc >= 0.f) {
            const float tc = (-b - std::sqrt(disc)) / a;
            // Outside 0..1 the hit lies on the endless cylinder beyond the segment, where the end
            // spheres decide.
            const float s = glm::dot(ao + d * tc, ab) / len2;
            if (tc >= 0.f && s >= 0.f && s <= 1.f) {
                hit = true;
                best = tc;
                bestNormal = glm::normalize(oPerp + dPerp * tc);
            }
        }
    }
    float ts;
    glm::vec3 ns;
    for (const glm::vec3& end : {p0, p1})
        if (RaySphere(o, d, end, r, ts, ns) && ts < best) {
            hit = true;
            best = ts;
            bestNormal = ns;
        }
    if (!hit) return false;
    t = best;
    n = bestNormal;
    return true;
}

bool RayBox(const WorldShape& box, const glm::vec3& o, const glm::vec3& d, float r, float& t, glm::vec3& n) {
    const glm::vec3 rel = o - box.center;
    glm::vec3 lo, ld;
    for (int i = 0; i < 3; ++i) {
        lo[i] = glm::dot(rel, box.axes[i]);
        ld[i] = glm::dot(d, box.axes[i]);
    }
    const glm::vec3 h = box.half + r;
    float enter = -INFINITY, exit = INFINITY;
    int axis = 0;
    for (int i = 0; i < 3; ++i) {
        if (std::fabs(ld[i]) < 1e-12f) {
            if (std::fabs(lo[i]) > h[i]) return false;
            continue;
        }
        // With h = 1.5, lo = 5 and ld = -1 these are 6.5 and 3.5; the swap makes 3.5 the entry.
        float t0 = (-h[i] - lo[i]) / ld[i], t1 = (h[i] - lo[i]) / ld[i];
        if (t0 > t1) std::swap(t0, t1);
        if (t0 > enter) {
            enter = t0;
            axis = i;
        }
        exit = std::min(exit, t1);
        if (enter > exit) return false;
    }
    if (enter < 0.f) return false;
    const glm::vec3 p = lo + ld * enter;
    const int u = (axis + 1) % 3, v = (axis + 2) % 3;
    // The grown box has square corners, so its face is the true surface only where the hit lies
    // over the original face.
    if (r <= 0.f || (std::fabs(p[u]) <= box.half[u] && std::fabs(p[v]) <= box.half[v])) {
        t = enter;
        n = box.axes[axis] * (ld[axis] < 0.f ? 1.f : -1.f);
        return true;
    }
    // Near an edge or a corner of the rounded box: the edges as capsules.
    bool hit = false;
    float best = INFINITY, te;
    glm::vec3 ne;
    for (int i = 0; i < 3; ++i) {
        const int j = (i + 1) % 3, k = (i + 2) % 3;
        // The two bits pick the signs of the sides, giving the four edges parallel to axis i.
        for (int corner = 0; corner < 4; ++corner) {
            const glm::vec3 side = box.axes[j] * ((corner & 1) ? box.half[j] : -box.half[j]) +
                                   box.axes[k] * ((corner & 2) ? box.half[k] : -box.half[k]);
            const glm::vec3 a = box.center + side - box.axes[i] * box.half[i];
            const glm::vec3 b = box.center + side + box.axes[i] * box.half[i];
            if (RayCapsule(o, d, a, b, r, te, ne) && te < best) {
                hit = true;
                best = te;
                n = ne;
            }
        }
    }
    if (hit) t = best;
    return hit;
}

}  // namespace

bool CastSphere(const WorldShape& shape, const glm::vec3& origin, const glm::vec3& direction, float radius, float maxT,
                float& t, glm::vec3& normal) {
    bool hit;
    if (shape.type == ShapeType::Box) hit = RayBox(shape, origin, direction, radius, t, normal);
    else hit = RayCapsule(origin, direction, shape.p0, shape.p1, shape.radius + radius, t, normal);
    // The outputs may be written even when this returns false, so they count only on a hit.
    return hit && t <= maxT;
}

}  // namespace engine
