/*
 * Caches one bone's physics components and flips its body between kinematic and simulated. Init
 * must run first, while the joint still holds its authored connection, because SetRBRagdoll writes
 * those recorded values back whenever the ragdoll is switched on.
 */
#include "characters/RagdollColliders.h"

#include "engine/assets/Reflect.h"
#include "engine/physics/CharacterJoint.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Rigidbody.h"

ENGINE_COMPONENT(RagdollColliders, engine::Component) {}

void RagdollColliders::Init() {
    RB.Reset(GetComponent<engine::Rigidbody>());
    Collider.Reset(GetComponent<engine::Collider>());
    joint.Reset(GetComponent<engine::CharacterJoint>());
    if (joint) {
        connectedBody = joint->connectedBody;
        con_anchor = joint->connectedAnchor;
        anchor = joint->anchor;
    }
}

void RagdollColliders::SetRBRagdoll(bool enabled) {
    // A bone without a body is left alone, joint included.
    if (!RB) return;
    RB->useGravity = enabled;
    RB->SetKinematic(!enabled);
    RB->WakeUp();
    if (enabled && joint) {
        joint->connectedBody = connectedBody;
        joint->anchor = anchor;
        joint->connectedAnchor = con_anchor;
    }
}
