/*
 * Ties a joint's time in the physics world to its enabled state: enabling adds it, disabling or
 * destroying removes it.
 */
#include "engine/physics/CharacterJoint.h"

#include "engine/assets/Reflect.h"
#include "engine/physics/internal/PhysicsWorld.h"
#include "engine/physics/Rigidbody.h"
#include "engine/scene/SceneObject.h"

namespace engine {

ENGINE_COMPONENT(CharacterJoint, engine::Component) {
    t.Field("connectedBody", &CharacterJoint::connectedBody);
    t.Field("anchor", &CharacterJoint::anchor);
    t.Field("connectedAnchor", &CharacterJoint::connectedAnchor);
    t.Field("autoConfigureConnectedAnchor", &CharacterJoint::autoConfigureConnectedAnchor);
}

CharacterJoint::~CharacterJoint() {
    // slot_ starts at -1, so a joint that was never added skips the removal.
    if (slot_ >= 0) PhysicsWorld::Remove(*this);
}

void CharacterJoint::OnEnable() { PhysicsWorld::Add(*this); }
void CharacterJoint::OnDisable() { PhysicsWorld::Remove(*this); }

// Looks only on its own object, unlike Collider::attachedRigidbody, which climbs the parents.
Rigidbody* CharacterJoint::body() const { return object().GetComponent<Rigidbody>(); }

}  // namespace engine
