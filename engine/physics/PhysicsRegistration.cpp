#include <vector>

#include "engine/core/Assert.h"

#include "engine/physics/CharacterJoint.h"
#include "engine/physics/Collider.h"
#include "engine/physics/internal/PhysicsStep.h"
#include "engine/physics/internal/PhysicsWorld.h"
#include "engine/physics/Rigidbody.h"
#include "engine/scene/Scene.h"
#include "engine/scene/SceneObject.h"

namespace engine {

void PhysicsStep::WakeSleepersNear(const Bounds& area) {
    WorldState& w = W();
    Bounds grown{area.center, area.extents + 0.05f};
    for (int slot : w.sleepers) {
        const BodyState& b = w.bodies[slot];
        if (!b.rb || !b.rb->IsSleeping()) continue;
        const Bounds near = b.massCollider >= 0 && w.colliders[b.massCollider].collider
                                ? w.ShapeOf(b.massCollider).aabb
                                : Bounds{b.objectPosition, glm::vec3(0.f)};
        if (grown.Intersects(near)) b.rb->WakeUp();
    }
}

void PhysicsWorld::Add(Collider& c) {
    // OnEnable and OnDisable alternate, so a second join is a lifecycle bug.
    ENGINE_CHECK_OR_RETURN(c.slot_ < 0);
    WorldState& w = PhysicsStep::W();
    const int slot = TakeRecord(w.colliders, w.freeColliders);
    ColliderProxy& p = w.colliders[slot];
    p.collider = &c;
    p.serial = w.nextSerial++;
    p.layer = static_cast<int8_t>(PhysicsStep::LayerOf(c));
    p.trigger = c.isTrigger;
    PhysicsStep::ResolveBody(p);
    // Its shape is kept from its first placing on, in the step or a query (RefreshShape).
    p.joinedBox = PhysicsStep::CurrentShape(p).aabb;
    p.inLayers = c.object().layer() >= 0 && c.object().layer() <= 31;
    w.ListOf(p.layer, p.trigger).Add(slot, p.serial, p.joinedBox);
    c.slot_ = slot;
    w.liveColliders.Insert(slot);
    ++w.colliderCount;
    PhysicsStep::NoteMoved(slot, c.object().layer());  // not sorted into its list before the next step
    PhysicsStep::Watch(slot, c.object());
}

void PhysicsWorld::Unpark(Rigidbody& b) { PhysicsStep::Unpark(b.slot_); }

void PhysicsWorld::Remove(Collider& c) {
    if (c.slot_ < 0) return;  // its join was refused
    WorldState& w = PhysicsStep::W();
    const int slot = c.slot_;
    ColliderProxy& p = w.colliders[slot];
    const Bounds area = p.placement >= 0 ? w.Placed(p).shape.aabb : p.joinedBox;
    if (p.placement >= 0) w.freePlacements.push_back(p.placement);
    p.placement = -1;
    w.stale[p.layer] = true;
    // Only the collider's own body can take its mass from it.
    if (BodyState* b = w.BodyOf(p); b && b->massCollider == slot) b->massCollider = -1;
    if (PhysicsStep::BodyAlive(p.body, p.bodySerial)) --w.bodies[p.body].colliders;
    p.collider = nullptr;
    PhysicsStep::Unwatch(slot, c.object());
    w.freeColliders.push_back(slot);
    w.liveColliders.Erase(slot);
    c.slot_ = -1;
    --w.colliderCount;
    // Bodies resting on it must notice it is gone.
    PhysicsStep::WakeSleepersNear(area);
}

void PhysicsWorld::Add(Rigidbody& b) {
    ENGINE_CHECK_OR_RETURN(b.slot_ < 0);
    WorldState& w = PhysicsStep::W();
    const int slot = TakeRecord(w.bodies, w.freeBodies);
    BodyState& s = w.bodies[slot];
    s.rb = &b;
    s.serial = w.nextSerial++;
    s.objectPosition = b.object().position();
    s.wasKinematic = b.isKinematic();
    b.slot_ = slot;
    ++w.bodyCount;
    w.activeBodies.Insert(slot);
    // Colliders below now move with this body.
    std::vector<Collider*>& below = PhysicsStep::S().colliders;
    below.clear();
    b.object().GetComponentsInChildren(below, true);
    for (Collider* c : below)
        if (c->slot_ >= 0) PhysicsStep::ResolveBody(w.colliders[c->slot_]);
}

void PhysicsWorld::Remove(Rigidbody& b) {
    if (b.slot_ < 0) return;
    WorldState& w = PhysicsStep::W();
    // Joints parked on it go back to the step, which finds the body gone.
    PhysicsStep::Unpark(b.slot_);
    w.activeBodies.Erase(b.slot_);
    BodyState& s = w.bodies[b.slot_];
    if (s.motion >= 0) w.freeMotions.push_back(s.motion);
    s.motion = -1;
    s.rb = nullptr;
    w.freeBodies.push_back(b.slot_);
    b.slot_ = -1;
    --w.bodyCount;
    // Its colliders find their new body (or none) at the next sync.
}

void PhysicsWorld::Add(CharacterJoint& j) {
    ENGINE_CHECK_OR_RETURN(j.slot_ < 0);
    WorldState& w = PhysicsStep::W();
    const int slot = TakeRecord(w.joints, w.freeJoints);
    w.joints[slot].joint = &j;
    w.joints[slot].body = j.body();
    w.activeJoints.Insert(slot);
    j.slot_ = slot;
}

void PhysicsWorld::Remove(CharacterJoint& j) {
    if (j.slot_ < 0) return;
    WorldState& w = PhysicsStep::W();
    w.joints[j.slot_] = JointState();
    w.activeJoints.Erase(j.slot_);
    w.freeJoints.push_back(j.slot_);
    j.slot_ = -1;
}

}  // namespace engine
