/*
 * Solves contacts and joints with repeated impulses on the bodies' velocities. Prepare must run
 * first: it derives the effective masses, the contacts' target speeds and the step length that
 * Solve reads. Solve then sweeps joints and contacts, changing v and w in place, so each
 * constraint sees the effect of those before it. A negative body index means the static world,
 * which a joint allows only for its b side.
 */
#include "engine/physics/internal/ContactSolver.h"

#include <algorithm>
#include <cmath>

#include <glm/geometric.hpp>
#include <glm/matrix.hpp>

namespace engine {
namespace {

constexpr float kSlop = 0.005f;          // overlap left alone, so resting contacts stay put
constexpr float kCorrection = 0.2f;      // share of the overlap removed per step
constexpr float kMaxPushSpeed = 3.f;     // cap on the speed that pushes overlaps apart
constexpr float kBounceThreshold = 1.f;  // slower impacts do not bounce
constexpr float kJointCorrection = 0.2f;

const SolverBody kStatic{};

glm::vec3 PointVelocity(const SolverBody& b, const glm::vec3& r) { return b.v + glm::cross(b.w, r); }

// Impulse needed along n per unit of relative speed at the contact. When neither side can move, k
// is 0 and the result is 0, so no impulse is applied.
float EffectiveMass(const SolverBody& a, const SolverBody& b, const glm::vec3& rA, const glm::vec3& rB,
                    const glm::vec3& n) {
    const glm::vec3 ra = glm::cross(rA, n), rb = glm::cross(rB, n);
    const float k = a.invMass + b.invMass + glm::dot(ra, a.invInertia * ra) + glm::dot(rb, b.invInertia * rb);
    return k > 1e-9f ? 1.f / k : 0.f;
}

// Expects a unit n. Crossing with an axis well away from n keeps the normalise off near-zero
// vectors: once |n.x| reaches 0.57, |n.y| is at most about 0.82.
void Basis(const glm::vec3& n, glm::vec3& t1, glm::vec3& t2) {
    t1 = std::fabs(n.x) < 0.57f ? glm::normalize(glm::cross(n, glm::vec3(1.f, 0.f, 0.f)))
                                : glm::normalize(glm::cross(n, glm::vec3(0.f, 1.f, 0.f)));
    t2 = glm::cross(n, t1);
}

}  // namespace

void ContactSolver::Prepare(float dt) {
    dt_ = dt > 0.f ? dt : 0.02f;
    for (SolverContact& c : contacts) {
        const SolverBody& A = c.a >= 0 ? bodies[c.a] : kStatic;
        const SolverBody& B = c.b >= 0 ? bodies[c.b] : kStatic;
        Basis(c.normal, c.t1, c.t2);
        c.massN = EffectiveMass(A, B, c.rA, c.rB, c.normal);
        c.massT1 = EffectiveMass(A, B, c.rA, c.rB, c.t1);
        c.massT2 = EffectiveMass(A, B, c.rA, c.rB, c.t2);
        const float vn = glm::dot(PointVelocity(B, c.rB) - PointVelocity(A, c.rA), c.normal);
        // The target is the speed wanted along the normal. With a 0.02 step, a gap of 0.01 gives
        // -0.5, an overlap of 0.055 gives 0.2 * 0.05 / 0.02 = 0.5, and the cap takes over past
        // 0.305.
        if (c.separation > 0.f) c.target = -c.separation / dt_;  // may close the gap, no more
        else c.target = std::min(kCorrection * std::max(-c.separation - kSlop, 0.f) / dt_, kMaxPushSpeed);
        // Uses the approach speed from before solving: vn = -4 with bounciness 0.5 asks for at
        // least 2.
        if (vn < -kBounceThreshold && c.bounciness > 0.f) c.target = std::max(c.target, -c.bounciness * vn);
        c.jn = c.jt1 = c.jt2 = 0.f;
    }
    for (SolverJoint& j : joints) {
        const SolverBody& A = bodies[j.a];
        const SolverBody& B = j.b >= 0 ? bodies[j.b] : kStatic;
        glm::mat3 k(0.f);
        for (int i = 0; i < 3; ++i) {
            glm::vec3 e(0.f);
            e[i] = 1.f;
            // Column i is the change in relative anchor velocity caused by a unit impulse along
            // axis i.
            k[i] = e * (A.invMass + B.invMass) + glm::cross(A.invInertia * glm::cross(j.rA, e), j.rA) +
                   glm::cross(B.invInertia * glm::cross(j.rB, e), j.rB);
        }
        // A near-singular matrix becomes zero, which makes the joint apply no impulse.
        j.invK = std::fabs(glm::determinant(k)) > 1e-12f ? glm::inverse(k) : glm::mat3(0.f);
    }
}

void ContactSolver::Solve(int iterations) {
    SolverBody scratch;  // stands in for the static world; never read back
    auto body = [&](int i) -> SolverBody& {
        if (i >= 0) return bodies[i];
        scratch = kStatic;
        return scratch;
    };
    auto apply = [](SolverBody& a, SolverBody& b, const glm::vec3& rA, const glm::vec3& rB, const glm::vec3& p) {
        a.v -= p * a.invMass;
        a.w -= a.invInertia * glm::cross(rA, p);
        b.v += p * b.invMass;
        b.w += b.invInertia * glm::cross(rB, p);
    };
    for (int it = 0; it < iterations; ++it) {
        for (SolverJoint& j : joints) {
            SolverBody& A = bodies[j.a];
            SolverBody& B = body(j.b);
            const glm::vec3 dv = PointVelocity(B, j.rB) - PointVelocity(A, j.rA);
            // Cancels the relative velocity at the anchors and adds a pull that closes a fifth of
            // the error per step.
            const glm::vec3 p = j.invK * (-dv - j.error * (kJointCorrection / dt_));
            apply(A, B, j.rA, j.rB, p);
        }
        for (SolverContact& c : contacts) {
            SolverBody& A = body(c.a);
            SolverBody& B = body(c.b);  // at most one side is static
            const glm::vec3 dv = PointVelocity(B, c.rB) - PointVelocity(A, c.rA);
            const float vn = glm::dot(dv, c.normal);
            // The clamp is on the running total, not the increment, so a later pass can take back
            // an earlier push: a total of 3 corrected by -1 becomes 2, yet it never turns into a
            // pull.
            const float jn = std::max(c.jn + c.massN * (c.target - vn), 0.f);
            apply(A, B, c.rA, c.rB, c.normal * (jn - c.jn));
            c.jn = jn;

            const float limit = c.friction * c.jn;
            // Read again because the normal impulse has just changed the velocities.
            const glm::vec3 dt = PointVelocity(B, c.rB) - PointVelocity(A, c.rA);
            const float jt1 = std::clamp(c.jt1 - c.massT1 * glm::dot(dt, c.t1), -limit, limit);
            const float jt2 = std::clamp(c.jt2 - c.massT2 * glm::dot(dt, c.t2), -limit, limit);
            apply(A, B, c.rA, c.rB, c.t1 * (jt1 - c.jt1) + c.t2 * (jt2 - c.jt2));
            c.jt1 = jt1;
            c.jt2 = jt2;
        }
    }
}

}  // namespace engine
