#pragma once
// Rays and moving spheres against placed shapes.
#include <glm/vec3.hpp>

#include "engine/physics/Shape.h"

namespace engine {

// The first t in [0, maxT] at which a sphere of radius r (0 for a ray) leaving origin along the
// unit direction touches the shape, and the shape's outward normal there. A sphere that starts
// inside the shape reports nothing; callers test the start separately.
bool CastSphere(const WorldShape& shape, const glm::vec3& origin, const glm::vec3& direction, float radius, float maxT,
                float& t, glm::vec3& normal);

}  // namespace engine
