/*
 * Converts between Euler degrees and quaternions; the two functions must agree on the order of the
 * product, since the second reads its angles from that product's matrix entries.
 */
#include "engine/core/Euler.h"

#include <cmath>

#include <glm/gtc/matrix_transform.hpp>

namespace engine {

glm::quat QuatFromEulerDegrees(const glm::vec3& degrees) {
    const glm::vec3 r = glm::radians(degrees);
    return glm::angleAxis(r.y, glm::vec3(0, 1, 0)) * glm::angleAxis(r.x, glm::vec3(1, 0, 0)) *
           glm::angleAxis(r.z, glm::vec3(0, 0, 1));
}

glm::vec3 EulerDegreesFromQuat(const glm::quat& rotation) {
    const glm::mat3 m = glm::mat3_cast(rotation);
    // Inverse of R = Ry * Rx * Rz.
    const float x = std::asin(glm::clamp(-m[2][1], -1.f, 1.f));
    float y, z;
    // Near x = 90 or -90 degrees cos x, a factor of all four entries read here, is almost 0, and y
    // and z turn about the same axis. z is then set to 0 and y takes the whole turn: (90, 30, 10)
    // comes back as (90, 20, 0).
    if (std::abs(m[2][1]) < 0.9999f) {
        y = std::atan2(m[2][0], m[2][2]);
        z = std::atan2(m[0][1], m[1][1]);
    } else {
        y = std::atan2(-m[0][2], m[0][0]);
        z = 0.f;
    }
    return glm::degrees(glm::vec3(x, y, z));
}

}  // namespace engine
