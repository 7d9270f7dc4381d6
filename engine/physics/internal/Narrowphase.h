#pragma once
// Contact points between two placed shapes, for the solver.
#include <glm/vec3.hpp>

#include "engine/physics/Shape.h"

namespace engine {

struct ContactPoint {
    glm::vec3 point{0.f};    // midway between the surfaces
    float separation = 0.f;  // negative while the shapes overlap
};

struct Manifold {
    glm::vec3 normal{0.f, 1.f, 0.f};  // from a towards b
    int count = 0;
    ContactPoint points[4];
};

// The contacts of a and b closer than margin (speculative ones have a positive separation).
// False when the shapes are farther apart than that.
bool Collide(const WorldShape& a, const WorldShape& b, float margin, Manifold& out);

}  // namespace engine
