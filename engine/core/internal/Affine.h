#pragma once
#include <glm/gtc/quaternion.hpp>
#include <glm/mat3x3.hpp>
#include <glm/mat4x4.hpp>
#include <glm/vec3.hpp>

namespace engine {

// A local transform (translation * rotation * scale) as its three axes, the rotation's columns
// scaled, and its translation: the terms a world matrix is composed from.
struct LocalAxes {
    glm::vec3 x{1.f, 0.f, 0.f};
    glm::vec3 y{0.f, 1.f, 0.f};
    glm::vec3 z{0.f, 0.f, 1.f};
    glm::vec3 position{0.f};
};

inline LocalAxes AxesOf(const glm::vec3& position, const glm::quat& rotation, const glm::vec3& scale) {
    const glm::mat3 r = glm::mat3_cast(rotation);
    return {r[0] * scale.x, r[1] * scale.y, r[2] * scale.z, position};
}

// parent * local. Both are affine (last row 0 0 0 1), so the product skips the local's last
// row. Every world matrix below a parent is made here, so a part drawn under a bone lands
// where a child object with the same local transform would, to the bit.
inline glm::mat4 ComposeUnder(const glm::mat4& parent, const LocalAxes& local) {
    auto turn = [&parent](const glm::vec3& v) { return parent[0] * v.x + parent[1] * v.y + parent[2] * v.z; };
    return glm::mat4(turn(local.x), turn(local.y), turn(local.z), turn(local.position) + parent[3]);
}

}  // namespace engine
