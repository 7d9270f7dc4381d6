/*
 * Loads the awake bodies into the solver, advances their poses and tracks how long they have been
 * slow. LoadSolverBodies fills several parallel arrays in the step scratch, where one index means
 * the same body, and solverIndex leads back from the body to it. IntegratePositions and
 * UpdateSleep walk those arrays, so they depend on a load in the same step. The load itself relies
 * on the flags, poses and mass colliders set by SyncBodies and SyncColliders.
 */
#include <algorithm>
#include <cmath>

#include <glm/geometric.hpp>

#include "engine/physics/Physics.h"
#include "engine/physics/internal/PhysicsStep.h"
#include "engine/physics/Rigidbody.h"

namespace engine {
namespace {

// Faster bodies are scaled down to these limits when loaded, keeping their direction.
constexpr float kMaxSpeed = 100.f;
constexpr float kMaxAngularSpeed = 50.f;
constexpr float kSleepEnergy = 0.005f;  // kinetic energy per unit mass below which a body may sleep

}  // namespace

// Inverse inertia in world space for a body of mass m shaped like its mass collider.
glm::mat3 PhysicsStep::InverseInertia(const WorldShape* shape, float m, float& gyration2) {
    glm::mat3 basis(1.f);
    glm::vec3 inertia;
    if (!shape) {
        // A solid ball has 2/5 of m times r squared: 0.4 * 0.25 = 0.1 per unit of mass.
        inertia = glm::vec3(0.1f * m);  // a 0.5 m ball
    } else if (shape->type == ShapeType::Box) {
        basis = shape->axes;
        const glm::vec3 d = shape->half * 2.f;
        // Each axis takes the two sizes across it. Mass 12 and half sizes (0.5, 1, 0.5) give d (1,
        // 2, 1) and inertia (5, 2, 5).
        inertia = m / 12.f * glm::vec3(d.y * d.y + d.z * d.z, d.x * d.x + d.z * d.z, d.x * d.x + d.y * d.y);
    } else {
        const glm::vec3 seg = shape->p1 - shape->p0;
        const float len = glm::length(seg), r = shape->radius;
        // Without a usable segment the shape is a ball, whose inertia is the same about all axes,
        // so the identity basis will do.
        if (len > 1e-6f) {
            const glm::vec3 a = seg / len;
            // The helper axis must not be parallel to a, or the cross product has no length to
            // normalize. Once |a.x| reaches 0.57, |a.y| is at most about 0.82, so the y axis works
            // there.
            const glm::vec3 t1 = std::fabs(a.x) < 0.57f ? glm::normalize(glm::cross(a, glm::vec3(1.f, 0.f, 0.f)))
                                                        : glm::normalize(glm::cross(a, glm::vec3(0.f, 1.f, 0.f)));
            basis = glm::mat3(a, t1, glm::cross(a, t1));
        }
        // A box around the capsule: close enough for bones.
        const float l = len + 2.f * r, d = 2.f * r;
        inertia = m / 12.f * glm::vec3(2.f * d * d, l * l + d * d, l * l + d * d);
    }
    // The floor keeps the divisions below finite for a shape with no thickness.
    inertia = glm::max(inertia, glm::vec3(1e-3f * m));
    // The mean inertia per unit of mass lets UpdateSleep weigh spin against speed. The box with
    // inertia (5, 2, 5) and mass 12 gives 12 / 36, about 0.33.
    gyration2 = (inertia.x + inertia.y + inertia.z) / (3.f * m);
    const glm::mat3 inv(glm::vec3(1.f / inertia.x, 0.f, 0.f), glm::vec3(0.f, 1.f / inertia.y, 0.f),
                        glm::vec3(0.f, 0.f, 1.f / inertia.z));
    // The inertia is diagonal only along the shape's own axes; this turns it into world space.
    return basis * inv * glm::transpose(basis);
}

void PhysicsStep::LoadSolverBodies(float dt) {
    WorldState& w = W();
    StepScratch& s = S();
    s.solver.Clear();
    s.solverBodies.clear();
    s.depths.clear();
    s.orientations.clear();
    s.gyration2.clear();
    w.activeBodies.ForEach([&](int slot) {
        BodyState& b = w.bodies[slot];
        if (!b.dynamic) return;
        Rigidbody& rb = *b.rb;
        BodyMotion& motion = w.MotionOf(b);
        // A mass that is not finite or is nearly zero counts as 1, which keeps invMass finite.
        const float mass = std::isfinite(rb.mass) && rb.mass > 1e-6f ? rb.mass : 1.f;
        const WorldShape* shape = b.massCollider >= 0 ? &w.ShapeOf(b.massCollider) : nullptr;
        SolverBody sb;
        sb.x = shape ? shape->center : b.objectPosition;
        sb.invMass = 1.f / mass;
        float gyration2 = 0.f;
        const glm::vec3 offset = sb.x - b.objectPosition;
        // A unit quaternion with w of 1 is no rotation, so the inverse can be skipped.
        motion.comOffset = motion.objectRotation.w >= 1.f ? offset : glm::inverse(motion.objectRotation) * offset;
        motion.startCom = sb.x;

        glm::vec3 v = rb.velocity;
        if (rb.useGravity) v += w.gravity * dt;
        v += rb.force_ * (sb.invMass * dt);
        // Dividing rather than subtracting means strong drag slows a body but cannot reverse it.
        // Drag 2 with dt 0.02 scales by 1 / 1.04, about 0.96.
        if (rb.drag > 0.f) v *= 1.f / (1.f + rb.drag * dt);
        if (glm::dot(v, v) > kMaxSpeed * kMaxSpeed) v = glm::normalize(v) * kMaxSpeed;
        glm::vec3 av(0.f);
        if (!b.frozen) {
            sb.invInertia = InverseInertia(shape, mass, gyration2);
            // Torque acts over dt and an impulse at once, both through the inertia; an angular
            // acceleration ignores the inertia.
            av = rb.angularVelocity + sb.invInertia * (rb.torque_ * dt + rb.angularImpulse_) +
                 rb.angularAcceleration_ * dt;
            if (rb.angularDrag > 0.f) av *= 1.f / (1.f + rb.angularDrag * dt);
            if (glm::dot(av, av) > kMaxAngularSpeed * kMaxAngularSpeed) av = glm::normalize(av) * kMaxAngularSpeed;
        }
        // The accumulators are used up here, so each push counts for one step.
        rb.force_ = rb.torque_ = rb.angularImpulse_ = rb.angularAcceleration_ = glm::vec3(0.f);
        sb.v = v;
        sb.w = av;
        // UpdateSweepBounds stretches the boxes by this motion, so a swept update has to come
        // after the load.
        motion.sweep = v * dt;
        b.solverIndex = static_cast<int>(s.solver.bodies.size());
        s.solver.bodies.push_back(sb);
        s.solverBodies.push_back(slot);
        s.depths.push_back(motion.depth);
        s.orientations.push_back(motion.objectRotation);
        s.gyration2.push_back(gyration2);
    });
}

void PhysicsStep::IntegratePositions(float dt) {
    StepScratch& s = S();
    for (size_t i = 0; i < s.solver.bodies.size(); ++i) {
        SolverBody& b = s.solver.bodies[i];
        b.x += b.v * dt;
        if (b.w != glm::vec3(0.f)) {
            glm::quat& q = s.orientations[i];
            // This is a first-order step of the quaternion's rate of change, half the spin times
            // q. The sum is no longer of unit length, so it is normalized.
            q = glm::normalize(q + glm::quat(0.f, b.w.x, b.w.y, b.w.z) * q * (0.5f * dt));
        }
    }
}

void PhysicsStep::UpdateSleep(float dt) {
    WorldState& w = W();
    StepScratch& s = S();
    for (size_t i = 0; i < s.solver.bodies.size(); ++i) {
        const BodyState& body = w.bodies[s.solverBodies[i]];
        if (body.frozen) continue;  // characters never sleep
        Rigidbody& rb = *body.rb;
        const SolverBody& b = s.solver.bodies[i];
        // This is energy per unit of mass, so heavy and light bodies settle alike. Without spin
        // the limit is a speed of 0.1: 0.5 * 0.01 = 0.005.
        const float energy = 0.5f * (glm::dot(b.v, b.v) + glm::dot(b.w, b.w) * s.gyration2[i]);
        const bool slow = energy < kSleepEnergy;
        // A single step above the limit starts the count again from zero.
        rb.sleepTimer_ = slow ? rb.sleepTimer_ + dt : 0.f;
    }
    // Jointed bodies sleep together.
    for (const JointWork& j : s.joints) {
        if (j.b < 0) continue;
        Rigidbody& a = *w.bodies[s.solverBodies[j.a]].rb;
        Rigidbody& b = *w.bodies[s.solverBodies[j.b]].rb;
        // The smaller timer wins, so a body still moving holds its partner awake.
        a.sleepTimer_ = b.sleepTimer_ = std::min(a.sleepTimer_, b.sleepTimer_);
    }
}

}  // namespace engine
