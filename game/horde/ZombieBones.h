#pragma once
#include <vector>

#include <glm/vec3.hpp>

#include "engine/scene/Component.h"
#include "engine/scene/Ref.h"

namespace engine {
class Sequence;
}

// A zombie's skeleton bones in a fixed order with their rest pose: puts a fallen body back into
// shape and lets a body jump bone by bone onto another skeleton listed in the same order.
class ZombieBones : public engine::Component {
public:
    std::vector<engine::Ref<engine::SceneObject>> transforms;
    std::vector<glm::vec3> Positions;
    std::vector<glm::vec3> Rotations;  // Euler degrees
    float time = 0.5f;

    // Records the current local pose of every bone as its rest pose.
    void Init();
    // Tweens every bone back to its rest pose in 0.3 s; the sequence plays at once.
    engine::Sequence RespawnPositions();
    // Jumps every bone onto the world position of the bone at the same index of other, which must
    // list at least as many bones.
    engine::Sequence MoveBonesToBones(ZombieBones& other);
};
