/*
 * Spreads a ragdoll switch, a collider switch or an impulse over the bones found beneath this
 * object. Init collects and initialises them; before it runs the list is empty and the other
 * methods reach no bone.
 */
#include "characters/RagdollController.h"

#include "characters/RagdollColliders.h"
#include "engine/assets/Reflect.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Rigidbody.h"
#include "engine/render/RenderGroup.h"

ENGINE_COMPONENT(RagdollController, engine::Component) {}

void RagdollController::Init() {
    // Cleared so that a second Init does not list bones twice.
    colliders.clear();
    for (RagdollColliders* bone : object().GetComponentsInChildren<RagdollColliders>()) {
        bone->Init();
        colliders.emplace_back(bone);
    }
}

void RagdollController::SetRagdollEnabled(bool enabled) {
    // A falling ragdoll leaves the character's culling sphere: its parts are culled one by one.
    if (auto* group = object().GetComponentInParent<engine::RenderGroup>()) group->SetEnabled(!enabled);
    for (auto& bone : colliders) {
        if (!bone) continue;
        bone->SetRBRagdoll(enabled);
        SetColliderRagdollEnabled(bone->Collider.get(), enabled);
    }
}

// Changes the colliders alone; gravity and the kinematic state of the bodies stay as they are.
void RagdollController::SetColliderEnabled(bool enabled) {
    for (auto& bone : colliders)
        if (bone) SetColliderRagdollEnabled(bone->Collider.get(), enabled);
}

// Each body receives the full scaled impulse, not a share: a force of (0, 0, 2) becomes (0, 0, 24)
// per bone.
void RagdollController::AddRagdollForce(const glm::vec3& force) {
    for (auto& bone : colliders)
        if (bone && bone->RB) bone->RB->AddForce(force * kForceScale, engine::ForceMode::Impulse);
}

void RagdollController::SetColliderRagdollEnabled(engine::Collider* collider, bool enabled) {
    if (collider) collider->SetEnabled(enabled);
}
