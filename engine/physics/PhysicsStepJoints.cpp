#include <algorithm>

#include "engine/physics/CharacterJoint.h"
#include "engine/physics/internal/PhysicsStep.h"
#include "engine/physics/Rigidbody.h"
#include "engine/scene/SceneObject.h"

namespace engine {
namespace {

constexpr int kJointProjections = 3;

}  // namespace

bool PhysicsStep::StillRegistered(const BodySlot& b) {
    const WorldState& w = W();
    return b.slot >= 0 && w.bodies[b.slot].rb && w.bodies[b.slot].serial == b.serial;
}

BodySlot PhysicsStep::SlotOf(const Rigidbody* rb) {
    if (!rb || rb->slot_ < 0) return {};
    return {rb->slot_, W().bodies[rb->slot_].serial};
}

// The joint's two bodies as registered now: from last step's slots while those still hold
// the same registrations and connectedBody is the same, else through the handles.
bool PhysicsStep::ResolveJointBodies(JointState& js) {
    CharacterJoint& j = *js.joint;
    const Handle connected = j.connectedBody.handle();
    const bool otherKnown =
        js.otherFor == connected && (js.other.slot >= 0 ? StillRegistered(js.other) : connected == Handle{});
    if (StillRegistered(js.own) && otherKnown) return true;
    if (!js.body) js.body = j.body();  // a body added after the joint
    js.own = SlotOf(js.body.get());
    js.other = SlotOf(j.connectedBody.get());
    js.otherFor = connected;
    return js.own.slot >= 0;
}

// A joint between two parked bodies (or a parked body and no connected body) has nothing to do
// until one of them comes back; it waits on both, so either one wakes it.
bool PhysicsStep::Parkable(const JointState& js) {
    const WorldState& w = W();
    if (!w.bodies[js.own.slot].parked) return false;
    if (js.other.slot >= 0) return w.bodies[js.other.slot].parked;
    return js.joint->connectedBody.handle() == Handle{};
}

void PhysicsStep::ParkJoint(int slot, const JointState& js) {
    WorldState& w = W();
    auto waits = [&](const BodyState& b) {
        return std::find(b.parkedJoints.begin(), b.parkedJoints.begin() + b.parkedJointCount, slot) !=
               b.parkedJoints.begin() + b.parkedJointCount;
    };
    auto roomFor = [&](int body) {
        return body < 0 || waits(w.bodies[body]) || w.bodies[body].parkedJointCount < BodyState::kParkedJoints;
    };
    if (!roomFor(js.own.slot) || !roomFor(js.other.slot)) return;
    w.activeJoints.Erase(slot);
    for (int body : {js.own.slot, js.other.slot}) {
        if (body < 0 || waits(w.bodies[body])) continue;
        BodyState& b = w.bodies[body];
        b.parkedJoints[b.parkedJointCount++] = slot;
    }
}

void PhysicsStep::PrepareJoints() {
    WorldState& w = W();
    StepScratch& s = S();
    s.joints.clear();
    w.activeJoints.ForEach([&](int slot) {
        JointState& js = w.joints[slot];
        if (!ResolveJointBodies(js)) return;
        CharacterJoint& j = *js.joint;
        Rigidbody* own = w.bodies[js.own.slot].rb;
        Rigidbody* other = js.other.slot >= 0 ? w.bodies[js.other.slot].rb : nullptr;
        // Joints between kinematic (animated) bones cost nothing.
        const BodyState& ownState = w.bodies[js.own.slot];
        const BodyState* otherState = other ? &w.bodies[js.other.slot] : nullptr;
        const bool ownMoves = ownState.dynamic, otherMoves = otherState && otherState->dynamic;
        if (j.autoConfigureConnectedAnchor && !(js.configured && js.configuredFor == j.connectedBody.handle())) {
            // Taken once per connected body, from the pose of the step it is first seen in.
            const glm::vec3 anchorWorld = own->object().TransformPoint(j.anchor);
            j.connectedAnchor = other ? other->object().InverseTransformPoint(anchorWorld) : anchorWorld;
            js.configured = true;
            js.configuredFor = j.connectedBody.handle();
        }
        if (!ownMoves && !otherMoves) {
            if (Parkable(js)) ParkJoint(slot, js);
            return;
        }
        const glm::vec3 anchorWorld = own->object().TransformPoint(j.anchor);
        const glm::vec3 connectedWorld = other ? other->object().TransformPoint(j.connectedAnchor) : j.connectedAnchor;
        // The moving side is a; the other is b, or a fixed point when it does not move.
        const BodyState& A = ownMoves ? ownState : *otherState;
        const BodyState* B = ownMoves && otherMoves ? otherState : nullptr;
        const glm::vec3 pA = ownMoves ? anchorWorld : connectedWorld;
        const glm::vec3 pB = ownMoves ? connectedWorld : anchorWorld;

        SolverJoint sj;
        sj.a = A.solverIndex;
        sj.b = B ? B->solverIndex : -1;
        const SolverBody& sa = s.solver.bodies[sj.a];
        sj.rA = pA - sa.x;
        sj.rB = B ? pB - s.solver.bodies[sj.b].x : glm::vec3(0.f);
        sj.error = pB - pA;
        s.solver.joints.push_back(sj);

        JointWork work;
        work.a = sj.a;
        work.b = sj.b;
        work.localA = glm::inverse(s.orientations[sj.a]) * sj.rA;
        work.localB = B ? glm::inverse(s.orientations[sj.b]) * sj.rB : pB;
        s.joints.push_back(work);
    });
}

// Pulls joint anchors back together after the positions moved, by mass share.
void PhysicsStep::ProjectJoints() {
    StepScratch& s = S();
    for (int round = 0; round < kJointProjections; ++round)
        for (const JointWork& j : s.joints) {
            SolverBody& a = s.solver.bodies[j.a];
            const glm::vec3 pA = a.x + s.orientations[j.a] * j.localA;
            const glm::vec3 pB = j.b >= 0 ? s.solver.bodies[j.b].x + s.orientations[j.b] * j.localB : j.localB;
            const glm::vec3 error = pB - pA;
            const float wa = a.invMass, wb = j.b >= 0 ? s.solver.bodies[j.b].invMass : 0.f;
            if (wa + wb <= 0.f) continue;
            a.x += error * (wa / (wa + wb));
            if (j.b >= 0) s.solver.bodies[j.b].x -= error * (wb / (wa + wb));
        }
}

}  // namespace engine
