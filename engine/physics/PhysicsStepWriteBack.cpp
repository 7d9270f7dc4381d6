#include <algorithm>
#include <limits>

#include <glm/common.hpp>

#include "engine/physics/Collider.h"
#include "engine/physics/internal/PhysicsStep.h"
#include "engine/physics/Rigidbody.h"
#include "engine/scene/SceneObject.h"

namespace engine {
namespace {

constexpr float kSleepTime = 0.5f;

}  // namespace

void PhysicsStep::WriteBack() {
    WorldState& w = W();
    StepScratch& s = S();
    s.posesWritten = false;
    int lowest = std::numeric_limits<int>::max(), deepest = 0;
    for (int depth : s.depths) {
        lowest = std::min(lowest, depth);
        deepest = std::max(deepest, depth);
    }
    // Parents first: moving a parent carries its children, which are then set where they belong.
    // The depths sit beside the solver bodies, so a pass visits only the bodies at its depth.
    for (int depth = lowest; depth <= deepest; ++depth)
        for (size_t i = 0; i < s.solverBodies.size(); ++i) {
            if (s.depths[i] != depth) continue;
            BodyState& body = w.bodies[s.solverBodies[i]];
            Rigidbody& rb = *body.rb;
            BodyMotion& motion = w.MotionOf(body);
            SolverBody& sb = s.solver.bodies[i];
            glm::quat q = rb.freezeRotation ? motion.objectRotation : s.orientations[i];
            if (!Finite(sb.x) || !Finite(q) || !Finite(sb.v) || !Finite(sb.w)) {
                ReportNaN(rb);
                sb.x = motion.startCom;
                q = motion.objectRotation;
                sb.v = sb.w = glm::vec3(0.f);
            }
            const glm::vec3 position = sb.x - q * motion.comOffset;
            motion.displacement = position - body.objectPosition;
            if (motion.displacement != glm::vec3(0.f)) rb.object().SetPosition(position);
            if (!rb.freezeRotation) rb.object().SetRotation(q);
            s.posesWritten |= motion.displacement != glm::vec3(0.f) || !rb.freezeRotation;
            rb.velocity = sb.v;
            rb.angularVelocity = sb.w;
            if (!body.frozen && rb.sleepTimer_ >= kSleepTime) {
                rb.Sleep();
                w.sleepers.push_back(s.solverBodies[i]);
            }
            motion.lastPosition = position;
            motion.lastRotation = q;
            body.wroteBack = true;
        }
}

// Whether some collider ended the step outside the box it was swept over.
bool PhysicsStep::RefreshBodyColliders() {
    WorldState& w = W();
    const bool posesWritten = S().posesWritten;
    bool escaped = false;
    w.liveColliders.ForEach([&](int slot) {
        ColliderProxy& p = w.colliders[slot];
        if (p.body < 0) return;
        const BodyState& b = w.bodies[p.body];
        ColliderPlacement& placed = w.Placed(p);
        if (b.dynamic && b.frozen) {
            // Bodies that cannot turn only moved: carry their shapes along.
            const glm::vec3 d = w.MotionOf(b).displacement;
            placed.shape.center += d;
            placed.shape.p0 += d;
            placed.shape.p1 += d;
            placed.shape.aabb.center += d;
            placed.placedVersion = ColliderPlacement::kUnplaced;  // carried, not placed: placed afresh next time
            // A current world transform, so that a move from above reaches the watch hook. When
            // the write-back set no pose, it is as the sync left it: current, or the object's own
            // pose, which needs none (a root's moves reach the hook themselves).
            if (posesWritten) p.collider->object().localToWorld();
        } else if (b.dynamic || p.collider->object().parent()) {
            RefreshShape(p);
        } else {
            return;
        }
        const Bounds& box = placed.shape.aabb;
        const glm::vec3 gap = glm::abs(box.center - placed.swept.center) + box.extents - placed.swept.extents;
        escaped |= gap.x > 0.f || gap.y > 0.f || gap.z > 0.f;
    });
    return escaped;
}

}  // namespace engine
