#pragma once
#include <glm/vec3.hpp>

namespace engine {
class SceneObject;
}

// A snapshot of a transform: local values, or world position and angles with the local scale.
class DoAnimationTranformSave {
public:
    enum class TranformType { Global, Local };

    glm::vec3 LocalPosition{0.f};
    glm::vec3 LocalRotation{0.f};  // Euler degrees
    glm::vec3 LocalScale{1.f};
    glm::vec3 Position{0.f};
    glm::vec3 Rotation{0.f};  // world Euler degrees

    static DoAnimationTranformSave InitTranform(const engine::SceneObject& transform, TranformType type);
    // Writes back only what the snapshot kept for that type.
    void ReturnPosition(engine::SceneObject& transform, TranformType type) const;
};
