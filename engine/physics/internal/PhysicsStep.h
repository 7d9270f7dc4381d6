#pragma once
// The physics step's stages and the context they share. Each stage lives in a file of its own
// (PhysicsStep*.cpp); PhysicsWorld::Step runs them in order. The stages are one friend of the
// components whose internals they work on.
#include <cmath>
#include <utility>
#include <vector>

#include <glm/gtc/quaternion.hpp>
#include <glm/mat3x3.hpp>
#include <glm/vec3.hpp>

#include "engine/physics/internal/ContactSolver.h"
#include "engine/physics/internal/PairTracker.h"
#include "engine/physics/internal/WorldState.h"

namespace engine {

class SceneObject;

// A character box pushed out of a static or kinematic box axis by axis.
struct BoxPair {
    int body;   // body slot
    int box;    // collider slot on the body
    int solid;  // collider slot of the solid
};

struct JointWork {
    int a, b;          // solver indices; b may be -1
    glm::vec3 localA;  // anchor offsets from the centres of mass, in each body's frame
    glm::vec3 localB;  // or the fixed world point when b is -1
};

struct PendingEvent {
    PairEvent kind;
    int slotA, slotB;
    uint32_t serialA, serialB;
};

// What one step works on besides the world's tables; kept between steps so that a steady step
// allocates nothing.
struct StepScratch {
    ContactSolver solver;
    std::vector<int> solverBodies;  // body slot of each solver body
    std::vector<int> depths;        // its hierarchy depth
    bool posesWritten = false;      // the write-back set some object's pose
    std::vector<glm::quat> orientations;
    std::vector<float> gyration2;  // mean squared radius of gyration, for the sleep test
    std::vector<BoxPair> boxPairs;
    std::vector<JointWork> joints;
    std::vector<PendingEvent> events;
    std::vector<std::pair<int, int>> triggerCandidates;  // collider slots, from the step's sweep
    std::vector<Collider*> colliders;
};

struct PhysicsStep {
    static constexpr float kContactMargin = 0.02f;

    static WorldState& W() { return WorldState::Get(); }
    static StepScratch& S() { return Runtime::Current().State<StepScratch>(); }

    // A sum is finite only when every term is: one test for a whole vector.
    static bool Finite(const glm::vec3& v) { return std::isfinite(v.x + v.y + v.z); }
    static bool Finite(const glm::quat& q) { return std::isfinite(q.x + q.y + q.z + q.w); }
    static int LayerOf(const Collider& c);
    static void ResolveBody(ColliderProxy& p);
    // Places the collider's shape again unless neither its object's pose (by its transform
    // version) nor its local shape changed since it was last placed: equal inputs, equal shape.
    static void RefreshShape(ColliderProxy& p);
    // The shape as placed now, without keeping it.
    static WorldShape CurrentShape(const ColliderProxy& p);
    static bool StillPlaced(const ColliderProxy& p, const LocalShape& local);
    static bool BodyAlive(int slot, uint32_t serial);
    static void Park(int bodySlot);
    static void Unpark(int bodySlot);
    static void ReportNaN(Rigidbody& rb);

    // Sync (PhysicsStepSync.cpp): poses in from the scene.
    static void SyncBodies();
    static void SyncColliders();
    static void MoveToList(ColliderProxy& p, int slot, int layer, bool trigger);

    // Integration (PhysicsStepIntegration.cpp): dynamic bodies into the solver, motion, sleep.
    static glm::mat3 InverseInertia(const WorldShape* shape, float m, float& gyration2);
    static void LoadSolverBodies(float dt);
    static void IntegratePositions(float dt);
    static void UpdateSleep(float dt);

    // Broadphase (PhysicsStepBroadphase.cpp): the sweep lists' bounds and the pairs they give.
    static void UpdateSweepBounds(bool swept, bool all);
    static void CollectTriggerCandidates();

    // Contacts (PhysicsStepContacts.cpp): solid pairs into the solver or the box push-out.
    static void FindSolidContacts(float dt);
    static void SolidPair(int slot1, int slot2, float dt);
    static void PushOutBoxes();

    // Joints (PhysicsStepJoints.cpp).
    static void PrepareJoints();
    static void ProjectJoints();
    static bool ResolveJointBodies(JointState& js);
    static bool StillRegistered(const BodySlot& b);
    static BodySlot SlotOf(const Rigidbody* rb);
    static bool Parkable(const JointState& js);
    static void ParkJoint(int slot, const JointState& js);

    // Write-back (PhysicsStepWriteBack.cpp): resolved poses out to the scene.
    static void WriteBack();
    static bool RefreshBodyColliders();

    // Triggers (PhysicsStepTriggers.cpp): the step's pairs, their events and their delivery.
    static void FindTriggerPairs(bool sweepAgain);
    static void CollectExits();
    static void Deliver();
    static void TriggerCandidate(int slot1, int slot2);
    static void CallHooks(SceneObject& object, Collider& other, PairEvent kind, const PendingEvent& e);

    // Registration (PhysicsRegistration.cpp).
    static void WakeSleepersNear(const Bounds& area);

    // Changes made by code between steps (PhysicsStepMoves.cpp): the scene's watch hook for
    // the objects of colliders queues their colliders (WorldState::moves).
    static void ObjectChanged(SceneObject& object);
    static void NoteMoved(int slot, int objectLayer);
    static void PlaceQueued(int layer);
    static void SettleMoved();  // the lists and shapes are current: nothing is queued
    static void Watch(int slot, SceneObject& object);
    static void Unwatch(int slot, SceneObject& object);
};

}  // namespace engine
