/*
 * A world-space box whose containment and overlap tests both count touching faces as a hit.
 */
#pragma once
#include <glm/vec3.hpp>

namespace engine {

// An axis-aligned box in world space, as a centre and half extents.
struct Bounds {
    glm::vec3 center{0.f};
    glm::vec3 extents{0.f};

    glm::vec3 min() const { return center - extents; }
    glm::vec3 max() const { return center + extents; }
    glm::vec3 size() const { return extents * 2.f; }
    bool Contains(const glm::vec3& p) const {
        const glm::vec3 lo = min(), hi = max();
        return p.x >= lo.x && p.x <= hi.x && p.y >= lo.y && p.y <= hi.y && p.z >= lo.z && p.z <= hi.z;
    }
    bool Intersects(const Bounds& o) const {
        // Overlap needs the centres no further apart than the summed half extents on each axis: 3
        // apart with extents 1 and 2 still counts.
        const glm::vec3 d = center - o.center, e = extents + o.extents;
        return (d.x <= e.x && -d.x <= e.x) && (d.y <= e.y && -d.y <= e.y) && (d.z <= e.z && -d.z <= e.z);
    }
};

}  // namespace engine
