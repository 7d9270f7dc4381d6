/*
 * Turns overlapping pairs of solid colliders into work for the solver. FindSolidContacts sweeps
 * the layer lists and hands each pair to SolidPair, which either queues it as a box pair or adds
 * contact points to the step's shared scratch. PushOutBoxes later corrects the positions and
 * velocities of the queued movers directly. SolidPair looks dynamic bodies up by solverIndex, so
 * LoadSolverBodies has to run first.
 */
#include <algorithm>

#include <glm/geometric.hpp>

#include "engine/physics/internal/BoxPushOut.h"
#include "engine/physics/Collider.h"
#include "engine/physics/internal/Narrowphase.h"
#include "engine/physics/internal/PhysicsStep.h"
#include "engine/physics/Rigidbody.h"

namespace engine {
namespace {

// A box with frozen rotation can only shift, so its whole motion is described by one offset. A
// collider without a body gives false.
bool IsBoxMover(const BodyState* b, const WorldShape& shape) {
    return b && b->dynamic && b->frozen && shape.type == ShapeType::Box;
}

}  // namespace

void PhysicsStep::SolidPair(int slot1, int slot2, float dt) {
    WorldState& w = W();
    StepScratch& s = S();
    const ColliderProxy& p1 = w.colliders[slot1];
    const ColliderProxy& p2 = w.colliders[slot2];
    if (p1.body >= 0 && p1.body == p2.body) return;
    BodyState* b1 = w.BodyOf(p1);
    BodyState* b2 = w.BodyOf(p2);
    const bool d1 = b1 && b1->dynamic, d2 = b2 && b2->dynamic;
    if (!d1 && !d2) return;
    const WorldShape& shape1 = w.Placed(p1).shape;
    const WorldShape& shape2 = w.Placed(p2).shape;
    // A non-rotating box against an axis-aligned box that does not move bypasses the solver. The
    // mover's slot is stored before the solid's, hence the swapped slots in the mirrored case
    // below.
    if (IsBoxMover(b1, shape1) && !d2 && shape2.type == ShapeType::Box && shape2.axisAligned) {
        s.boxPairs.push_back({p1.body, slot1, slot2});
        ++w.MotionOf(*b1).boxPairs;
        return;
    }
    if (IsBoxMover(b2, shape2) && !d1 && shape1.type == ShapeType::Box && shape1.axisAligned) {
        s.boxPairs.push_back({p2.body, slot2, slot1});
        ++w.MotionOf(*b2).boxPairs;
        return;
    }
    // An awake body touching a sleeping one wakes it for the next step.
    if (d1 && b2 && !d2 && b2->rb->IsSleeping()) b2->rb->WakeUp();
    if (d2 && b1 && !d1 && b1->rb->IsSleeping()) b1->rb->WakeUp();
    const SolverBody* s1 = d1 ? &s.solver.bodies[b1->solverIndex] : nullptr;
    const SolverBody* s2 = d2 ? &s.solver.bodies[b2->solverIndex] : nullptr;
    // The margin grows by the distance both sides can travel this step, so a contact reached
    // before the step ends is already found. At speed 10 and dt 0.02 it grows by 0.2.
    const float margin = kContactMargin + ((s1 ? glm::length(s1->v) : 0.f) + (s2 ? glm::length(s2->v) : 0.f)) * dt;
    Manifold m;
    if (!Collide(shape1, shape2, margin, m)) return;
    for (int i = 0; i < m.count; ++i) {
        SolverContact c;
        // An index of -1 marks a side the solver does not move; its arm is then not set.
        c.a = d1 ? b1->solverIndex : -1;
        c.b = d2 ? b2->solverIndex : -1;
        c.normal = m.normal;
        c.separation = m.points[i].separation;
        if (s1) c.rA = m.points[i].point - s1->x;
        if (s2) c.rB = m.points[i].point - s2->x;
        // Friction is averaged, so 0.2 and 0.6 give 0.4, while the larger bounciness wins, so 0
        // and 0.5 give 0.5.
        c.friction = 0.5f * (p1.collider->friction + p2.collider->friction);
        c.bounciness = std::max(p1.collider->bounciness, p2.collider->bounciness);
        s.solver.contacts.push_back(c);
    }
}

void PhysicsStep::FindSolidContacts(float dt) {
    WorldState& w = W();
    S().boxPairs.clear();
    auto visit = [dt](const SweepEntry& a, const SweepEntry& b) { SolidPair(a.slot, b.slot, dt); };
    for (int a = 0; a < 32; ++a) {
        if (w.solids[a].entries.empty()) continue;
        // Starting at a visits each pair of layers once, so only the bits of layerMatrix[a] from a
        // upward are read.
        for (int b = a; b < 32; ++b) {
            if (!((w.layerMatrix[a] >> b) & 1u) || w.solids[b].entries.empty()) continue;
            if (a == b) SweepSelf(w.solids[a], visit);
            else SweepPairs(w.solids[a], w.solids[b], visit);
        }
    }
}

void PhysicsStep::PushOutBoxes() {
    WorldState& w = W();
    StepScratch& s = S();
    // Being pushed out of one solid can move a box into another, so bodies with several pairs get
    // a second round.
    for (int round = 0; round < 2; ++round)
        for (const BoxPair& pair : s.boxPairs) {
            const BodyState& body = w.bodies[pair.body];
            const BodyMotion& motion = w.MotionOf(body);
            if (round > 0 && motion.boxPairs < 2) continue;  // a single solid is done in one round
            SolverBody& sb = s.solver.bodies[body.solverIndex];
            const Bounds& start = w.ShapeOf(pair.box).aabb;
            // The shift holds the body's motion this step plus earlier push-outs, so each pair
            // starts from the corrected place.
            const glm::vec3 shift = sb.x - motion.startCom;
            Bounds moved{start.center + shift, start.extents};
            const Bounds& solid = w.ShapeOf(pair.solid).aabb;
            if (!moved.Intersects(solid) && !start.Intersects(solid) && round > 0) continue;
            const glm::vec3 normal = PushBoxOut(start, moved, solid);
            if (normal == glm::vec3(0.f)) continue;
            sb.x += moved.center - (start.center + shift);
            // Only the part of the velocity going into the solid is removed, so sliding goes on.
            // With v (3, -2, 0) and normal (0, 1, 0), into is -2 and v becomes (3, 0, 0).
            const float into = glm::dot(sb.v, normal);
            if (into < 0.f) sb.v -= normal * into;
        }
}

}  // namespace engine
