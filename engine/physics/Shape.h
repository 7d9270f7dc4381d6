#pragma once
#include <glm/gtc/quaternion.hpp>
#include <glm/mat3x3.hpp>
#include <glm/vec3.hpp>

#include "engine/physics/Bounds.h"

namespace engine {

enum class ShapeType : uint8_t { Box, Sphere, Capsule };

// A collider's shape in its object's local space, before the object's scale.
struct LocalShape {
    ShapeType type = ShapeType::Box;
    glm::vec3 center{0.f};
    glm::vec3 halfExtents{0.5f};  // box
    float radius = 0.5f;          // sphere, capsule
    float halfHeight = 1.f;       // capsule: centre to the end of a cap
    int axis = 1;                 // capsule

    bool operator==(const LocalShape&) const = default;
};

// A shape placed in the world. Spheres and capsules are a segment p0..p1 (a point for a
// sphere) swollen by radius; boxes are centre, axes (unit columns) and half extents.
struct WorldShape {
    ShapeType type = ShapeType::Box;
    glm::vec3 center{0.f};
    glm::mat3 axes{1.f};
    glm::vec3 half{0.f};
    float radius = 0.f;
    glm::vec3 p0{0.f}, p1{0.f};
    bool axisAligned = true;  // box axes are the world axes (up to order and sign)
    Bounds aabb;
};

}  // namespace engine
