/*
 * Brings the physics tables in line with the scene before a step. SyncBodies reads poses and
 * decides which bodies are dynamic; SyncColliders then renews owners, placed shapes and sweep
 * lists and picks each body's mass collider. That order matters, because SyncBodies clears
 * massCollider for SyncColliders to fill. Placed shapes are cached until the transform version or
 * the local shape changes. References to bodies and colliders pair a slot with a serial, so a slot
 * taken over by something else is noticed.
 */
#include <algorithm>
#include <cmath>
#include <string>

#include <glm/geometric.hpp>

#include "engine/core/Assert.h"
#include "engine/core/Log.h"
#include "engine/physics/Collider.h"
#include "engine/physics/internal/PhysicsStep.h"
#include "engine/physics/Rigidbody.h"
#include "engine/scene/SceneObject.h"

namespace engine {

// The result indexes tables of 32 layers, so layer 40 becomes 31 and -1 becomes 0.
int PhysicsStep::LayerOf(const Collider& c) { return std::clamp(c.object().layer(), 0, 31); }

bool PhysicsStep::BodyAlive(int slot, uint32_t serial) {
    return slot >= 0 && W().bodies[slot].rb && W().bodies[slot].serial == serial;
}

// Moves the collider's count from its old body to the present one. The old count is lowered only
// while that registration still holds, since the slot may by now count another body's colliders. A
// body that is not registered is treated as none.
void PhysicsStep::ResolveBody(ColliderProxy& p) {
    WorldState& w = W();
    if (BodyAlive(p.body, p.bodySerial)) --w.bodies[p.body].colliders;
    Rigidbody* rb = p.collider->attachedRigidbody();
    if (rb && rb->slot_ >= 0) {
        p.body = rb->slot_;
        BodyState& b = w.bodies[p.body];
        p.bodySerial = b.serial;
        p.onBodyObject = &rb->object() == &p.collider->object();
        ++b.colliders;
        // A kinematic body without colliders is parked by SyncBodies, so gaining one has to bring
        // it back.
        Unpark(p.body);
    } else {
        p.body = -1;
        p.bodySerial = 0;
        p.onBodyObject = false;
    }
}

bool PhysicsStep::StillPlaced(const ColliderProxy& p, const LocalShape& local) {
    if (p.placement < 0) return false;
    const ColliderPlacement& placed = W().Placed(p);
    return p.collider->object().transformVersion() == placed.placedVersion && local == placed.placedLocal;
}

void PhysicsStep::RefreshShape(ColliderProxy& p) {
    WorldState& w = W();
    // The record is taken on first placement and then reused.
    if (p.placement < 0) p.placement = TakeRecord(w.placements, w.freePlacements);
    ColliderPlacement& placed = w.Placed(p);
    const LocalShape local = p.collider->localShape();
    const uint64_t version = p.collider->object().transformVersion();  // placing leaves it as it is
    if (version == placed.placedVersion && local == placed.placedLocal) return;
    placed.shape = p.collider->Place(local);
    placed.placedVersion = version;
    placed.placedLocal = local;
}

// Gives the shape as it is now without storing it. The cached record, which the sweep lists were
// built from, stays as it was.
WorldShape PhysicsStep::CurrentShape(const ColliderProxy& p) {
    const LocalShape local = p.collider->localShape();
    return StillPlaced(p, local) ? W().Placed(p).shape : p.collider->Place(local);
}

void PhysicsStep::ReportNaN(Rigidbody& rb) {
    // The flag keeps a body that breaks again and again from filling the log.
    if (rb.nanReported_) return;
    rb.nanReported_ = true;
    Log::Warning("Rigidbody on \"" + rb.object().Path() + "\": NaN position or velocity, body reset");
}

// Takes the body out of the set that SyncBodies and LoadSolverBodies walk. SyncBodies calls this
// during its own walk, so activeBodies must allow the visited slot to be erased.
void PhysicsStep::Park(int bodySlot) {
    W().bodies[bodySlot].parked = true;
    W().activeBodies.Erase(bodySlot);
}

// Makes the body active again along with the joints that waited on it, skipping joint slots that
// no longer hold a joint. The body at a joint's other end may still list it, which ParkJoint
// checks before adding it twice.
void PhysicsStep::Unpark(int bodySlot) {
    WorldState& w = W();
    BodyState& b = w.bodies[bodySlot];
    if (!b.parked) return;
    b.parked = false;
    w.activeBodies.Insert(bodySlot);
    for (int i = 0; i < b.parkedJointCount; ++i)
        if (w.joints[b.parkedJoints[i]].joint) w.activeJoints.Insert(b.parkedJoints[i]);
    b.parkedJointCount = 0;
}

void PhysicsStep::SyncBodies() {
    WorldState& w = W();
    w.sleepers.clear();
    w.activeBodies.ForEach([&](int slot) {
        BodyState& s = w.bodies[slot];
        ENGINE_ASSERT(s.rb);
        Rigidbody& rb = *s.rb;
        // These start out cleared each step: dynamic is decided at the end of this walk,
        // massCollider in SyncColliders and solverIndex in LoadSolverBodies.
        s.dynamic = false;
        s.massCollider = -1;
        s.solverIndex = -1;
        if (rb.isKinematic_) {
            // Moved only by code and treated as scenery: nothing to read.
            rb.sleeping_ = false;
            s.wasKinematic = true;
            // With no colliders there is nothing to keep up to date, so the body leaves the walk
            // until Unpark.
            if (s.colliders == 0) Park(slot);
            return;
        }
        if (s.motion < 0) s.motion = TakeRecord(w.motions, w.freeMotions);
        BodyMotion& m = w.MotionOf(s);
        // SolidPair counts up from here, and PushOutBoxes uses the total to decide on a second
        // round.
        m.boxPairs = 0;
        SceneObject& o = rb.object();
        // Roots are read straight from their local pose: no matrix to rebuild.
        glm::vec3 pos = o.parent() ? o.position() : o.localPosition();
        glm::quat rot = o.parent() ? o.rotation() : o.localRotation();
        // One sum tests all the vectors at once, because a NaN or infinity in one term leaves the
        // total not finite.
        if (!Finite(pos + rb.velocity + rb.angularVelocity + rb.force_ + rb.torque_ + rb.angularImpulse_ +
                    rb.angularAcceleration_) ||
            !Finite(rot)) {
            ReportNaN(rb);
            // All motion is dropped even if only one value was bad. A broken position or rotation
            // falls back to the last one written back, or to the origin or no rotation if there
            // was none.
            rb.velocity = rb.angularVelocity = rb.force_ = rb.torque_ = glm::vec3(0.f);
            rb.angularImpulse_ = rb.angularAcceleration_ = glm::vec3(0.f);
            if (!Finite(pos)) {
                pos = s.wroteBack ? m.lastPosition : glm::vec3(0.f);
                o.SetPosition(pos);
            }
            if (!Finite(rot)) {
                rot = s.wroteBack ? m.lastRotation : glm::quat(1.f, 0.f, 0.f, 0.f);
                o.SetRotation(rot);
            }
        }
        s.objectPosition = pos;
        m.objectRotation = rot;
        m.depth = 0;
        for (const SceneObject* p = o.parent(); p; p = p->parent()) ++m.depth;
        if (rb.sleeping_) {
            // The pose is compared with what the step last wrote, so a difference means other code
            // moved the body. The absolute value is needed because q and -q are the same rotation.
            // The limit of 1 - 1e-6 is a turn of about 0.16 degrees.
            const bool movedByCode = s.wroteBack && (glm::distance(pos, m.lastPosition) > 1e-3f ||
                                                     std::fabs(glm::dot(rot, m.lastRotation)) < 1.f - 1e-6f);
            const glm::vec3 zero(0.f);
            if (movedByCode || rb.isKinematic_ != s.wasKinematic || rb.velocity != zero || rb.angularVelocity != zero ||
                rb.force_ != zero || rb.torque_ != zero || rb.angularImpulse_ != zero ||
                rb.angularAcceleration_ != zero)
                rb.WakeUp();
        }
        // The flag is read again because the body may just have been woken.
        if (rb.sleeping_) w.sleepers.push_back(slot);
        s.wasKinematic = false;
        s.dynamic = !rb.sleeping_;
        s.frozen = rb.freezeRotation;
    });
}

void PhysicsStep::MoveToList(ColliderProxy& p, int slot, int layer, bool trigger) {
    WorldState& w = W();
    SweepList& from = w.ListOf(p.layer, p.trigger);
    // The old entry must go before p.layer and p.trigger change, since they name the list it is
    // in.
    from.RemoveIf([&](const SweepEntry& e) { return e.slot == slot && e.serial == p.serial; });
    p.layer = static_cast<int8_t>(layer);
    p.trigger = trigger;
    w.ListOf(layer, trigger).Add(slot, p.serial, w.Placed(p).shape.aabb);
}

// A collider that code neither moved nor changed in layer since the last step, while no shape
// field was written, is as it was placed: only its trigger flag is read.
void PhysicsStep::SyncColliders() {
    WorldState& w = W();
    const bool edited = w.shapeEdits != w.shapeEditsSynced;
    w.liveColliders.ForEach([&](int slot) {
        ColliderProxy& p = w.colliders[slot];
        // The owner has gone or its slot now holds another body, so the owner is looked up again
        // before p.body is used below.
        if (p.body >= 0 && (!w.bodies[p.body].rb || w.bodies[p.body].serial != p.bodySerial)) ResolveBody(p);
        int layer = p.layer;
        if (const bool moved = w.Moved(p); moved || edited) {
            // A collider a query placed since the step has its new shape already, but its old
            // box in the list: a move makes the list dirty whatever the shape.
            if (moved) {
                RefreshShape(p);
                w.ListOf(p.layer, p.trigger).dirty = true;
            } else {
                // An edit to one shape brings every collider through here. Comparing the boxes
                // keeps lists whose boxes stayed the same from being sorted again.
                const Bounds before = w.Placed(p).shape.aabb;
                RefreshShape(p);
                const Bounds& after = w.Placed(p).shape.aabb;
                if (before.center != after.center || before.extents != after.extents)
                    w.ListOf(p.layer, p.trigger).dirty = true;
            }
            const int objectLayer = p.collider->object().layer();
            // Remembers whether the object's layer was a real one, which the clamp on the next
            // line hides.
            p.inLayers = objectLayer >= 0 && objectLayer <= 31;
            layer = std::clamp(objectLayer, 0, 31);
        }
        // The swept box of a collider on a body depends on its velocity too, so its list is
        // refreshed every step even if the collider has not moved.
        if (p.body >= 0) w.ListOf(p.layer, p.trigger).dirty = true;
        if (layer != p.layer || p.collider->isTrigger != p.trigger) MoveToList(p, slot, layer, p.collider->isTrigger);
        if (BodyState* b = w.BodyOf(p); b && !p.trigger) {
            // The mass follows the first solid collider, preferring one on the body's own object.
            if (b->massCollider < 0 || (p.onBodyObject && !w.colliders[b->massCollider].onBodyObject))
                b->massCollider = slot;
        }
    });
    // Entries of removed colliders are dropped here in one pass per marked layer.
    for (int layer = 0; layer < 32; ++layer) {
        if (!w.stale[layer]) continue;
        auto gone = [&](const SweepEntry& e) { return !w.Alive(e.slot, e.serial); };
        w.solids[layer].RemoveIf(gone);
        w.triggers[layer].RemoveIf(gone);
        w.stale[layer] = false;
    }
    w.shapeEditsSynced = w.shapeEdits;
}

}  // namespace engine
