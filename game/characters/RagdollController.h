/*
 * Declares the switch between an animated body and a ragdoll, which works through a list of bone
 * components that Init has to fill first.
 */
#pragma once
#include <vector>

#include <glm/vec3.hpp>

#include "engine/scene/Component.h"
#include "engine/scene/Ref.h"

class RagdollColliders;

// Switches the body between animated (kinematic bones, colliders off) and ragdoll.
class RagdollController : public engine::Component {
public:
    std::vector<engine::Ref<RagdollColliders>> colliders;

    // Factor applied to the force passed to AddRagdollForce.
    static constexpr float kForceScale = 12.f;

    void Init();
    void SetRagdollEnabled(bool enabled);
    void SetColliderEnabled(bool enabled);
    void AddRagdollForce(const glm::vec3& force);

private:
    void SetColliderRagdollEnabled(engine::Collider* collider, bool enabled);
};
