#include "engine/physics/internal/PhysicsWorld.h"

#include <algorithm>

#include "engine/core/Assert.h"
#include "engine/physics/CharacterJoint.h"
#include "engine/physics/Collider.h"
#include "engine/physics/internal/PhysicsStep.h"
#include "engine/physics/Rigidbody.h"
#include "engine/physics/internal/WorldState.h"
#include "engine/runtime/Runtime.h"

namespace engine {

namespace {

constexpr float kMaxStep = 0.1f;  // longer steps are cut to this
constexpr int kIterations = 10;

WorldState& W() { return WorldState::Get(); }

}  // namespace

// ---- The step ----

void PhysicsWorld::Step(float dt) {
    using P = PhysicsStep;
    // A trigger hook that steps the world would run a step inside a step.
    ENGINE_CHECK_OR_RETURN(!W().delivering);
    if (!(dt > 0.f)) dt = 0.f;
    dt = std::min(dt, kMaxStep);
    P::SyncBodies();
    P::SyncColliders();
    const bool moving = dt > 0.f;
    if (moving) P::LoadSolverBodies(dt);
    P::UpdateSweepBounds(moving, false);
    // The lists and shapes are current. Of what the write-back moves, the bodies' colliders are
    // placed again after it; anything else it moves is queued for the next round.
    P::SettleMoved();
    P::CollectTriggerCandidates();
    StepScratch& s = P::S();
    bool escaped = false;
    if (moving) {
        P::FindSolidContacts(dt);
        P::PrepareJoints();
        s.solver.Prepare(dt);
        s.solver.Solve(kIterations);
        P::IntegratePositions(dt);
        P::PushOutBoxes();
        P::ProjectJoints();
        P::UpdateSleep(dt);
        W().placingMoves = true;
        P::WriteBack();
        escaped = P::RefreshBodyColliders();
        W().placingMoves = false;
    }
    P::FindTriggerPairs(escaped);
    P::CollectExits();
    P::Deliver();
}

size_t PhysicsWorld::ColliderCount() { return W().colliderCount; }
size_t PhysicsWorld::BodyCount() { return W().bodyCount; }
size_t PhysicsWorld::ParkedBodyCount() {
    size_t parked = 0;
    for (const BodyState& b : W().bodies) parked += b.rb && b.parked;
    return parked;
}
size_t PhysicsWorld::TriggerContactCount() { return W().triggerPairs.size(); }

}  // namespace engine
