#pragma once
#include <glm/vec3.hpp>

#include "engine/scene/Component.h"
#include "engine/scene/Ref.h"

namespace engine {
class CharacterJoint;
class Rigidbody;
}  // namespace engine

// One ragdoll bone: its body, collider and optional joint, with the joint's authored
// connection recorded so a moved or rescaled ragdoll reconnects as built.
class RagdollColliders : public engine::Component {
public:
    engine::Ref<engine::Rigidbody> RB;
    engine::Ref<engine::Collider> Collider;
    engine::Ref<engine::CharacterJoint> joint;
    engine::Ref<engine::Rigidbody> connectedBody;
    glm::vec3 con_anchor{0.f};
    glm::vec3 anchor{0.f};

    void Init();
    void SetRBRagdoll(bool enabled);
};
