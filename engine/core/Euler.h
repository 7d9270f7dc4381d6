#pragma once
#include <glm/gtc/quaternion.hpp>
#include <glm/vec3.hpp>

namespace engine {

// Euler angles in degrees, applied z, then x, then y (roll, pitch, yaw): the convention of every
// authored rotation and of the transform's Euler accessors.
glm::quat QuatFromEulerDegrees(const glm::vec3& degrees);
glm::vec3 EulerDegreesFromQuat(const glm::quat& rotation);

}  // namespace engine
