#pragma once
// The physics world's tables, shared by the step (PhysicsWorld.cpp) and the queries
// (Physics.cpp). Slots are reused through free lists; serials are never reused, so a serial
// names one registration of one collider for the whole run.
#include <array>
#include <cstdint>
#include <vector>

#include <glm/gtc/quaternion.hpp>
#include <glm/vec3.hpp>

#include "engine/physics/internal/Broadphase.h"
#include "engine/physics/internal/ContactSolver.h"
#include "engine/physics/internal/PairTracker.h"
#include "engine/physics/Shape.h"
#include "engine/physics/internal/SlotSet.h"
#include "engine/physics/internal/WatchHeads.h"
#include "engine/runtime/Runtime.h"
#include "engine/scene/Ref.h"

namespace engine {

class Collider;
class Rigidbody;
class CharacterJoint;

// A registered collider, one cache line: what the sync reads of a collider code did not move,
// what the scene's watch hook reads and writes. Its placed shape is a record of its own
// (ColliderPlacement), made when it first takes part in a step or a query: a ragdoll's bone
// colliders, switched off before the first step, never make one.
struct alignas(64) ColliderProxy {
    Collider* collider = nullptr;  // null: a free slot
    uint32_t serial = 0;
    int body = -1;  // slot of the attached body, -1 for none
    uint32_t bodySerial = 0;
    // Changed by code since the step (LayerMoves), no longer where the sorted lists hold it,
    // while this is the world's moveRound.
    uint32_t movedIn = 0;
    int nextOnObject = -1;      // the next collider slot on the same object (WorldState::watchHeads)
    int placement = -1;         // its ColliderPlacement, -1 before its first placing
    int8_t layer = 0;           // the sweep list it sits in: layer and kind
    int8_t queuedIn = -1;       // the layer whose queue holds it for placing (kNoLayer beyond them), -1 for none
    bool onBodyObject = false;  // on the body's own object, not below it
    bool trigger = false;
    bool inLayers = true;  // its object's layer is one of the 32 a query's mask can name
    Bounds joinedBox;      // its box when it joined: where its leaving wakes sleepers before a placing
};
static_assert(sizeof(ColliderProxy) == 64);

// A collider's shape as last placed, and what it was placed from.
struct ColliderPlacement {
    WorldShape shape;
    Bounds swept;  // the box the broadphase saw this step, beside the shape's own
    // What shape was placed from, while it is exact for them (PhysicsStep::RefreshShape).
    static constexpr uint64_t kUnplaced = ~uint64_t{0};
    uint64_t placedVersion = kUnplaced;  // the object's transform version
    LocalShape placedLocal;
    uint32_t placings = 0;  // counts its placings from a queue, to spot stale records
};

// A registration of a collider: still the same one while the slot holds that serial.
struct ColliderSlot {
    int slot;
    uint32_t serial;
};

// A collider placed from a queue of moves, its box beside it for the queries' first test.
struct MovedRecord {
    Bounds box;
    int slot;
    uint32_t serial;
    uint32_t placing;  // valid while the collider's count of placings is this
};

// Between steps the sorted lists hold each collider where the step left it, which the queries
// search. What code changed since goes to the queue of the layer its object is on now: the
// colliders whose object moved (or whose world transform turned stale, a move from above) or
// changed layer, and those that joined, which are not sorted in yet. A query of the layer
// places the queued ones (once a move: what the next sync would do) and keeps them as records.
// The step empties both once its lists and shapes are current; what its own write-back moves
// of bodies' colliders, which it places again, is not queued.
struct LayerMoves {
    std::vector<ColliderSlot> queued;
    std::vector<MovedRecord> placed;
};

// A registered body, one cache line: all a kinematic body needs (seven of a character's eight
// bodies are its ragdoll's kinematic bones). What a dynamic body's step works on is a record of
// its own (BodyMotion), made the first time it is dynamic in a step.
struct alignas(64) BodyState {
    Rigidbody* rb = nullptr;  // null: a free slot
    uint32_t serial = 0;
    bool dynamic = false;  // integrated and solved this step
    bool frozen = false;   // rotation frozen: moves by translation only
    bool wasKinematic = false;
    bool wroteBack = false;
    glm::vec3 objectPosition{0.f};
    int massCollider = -1;  // the collider that gives the mass distribution
    int solverIndex = -1;
    int motion = -1;  // its BodyMotion, -1 before it was first dynamic
    // A kinematic body that no collider belongs to (an animated ragdoll bone while the ragdoll
    // is off) does nothing in a step: it is parked, out of the step's walks, with the joints
    // between parked bodies, until it turns dynamic, a collider joins it or it leaves.
    int colliders = 0;  // registered colliders that belong to it
    bool parked = false;
    // Joint slots parked on it, woken with it: a ragdoll bone has at most four (its own and
    // three hung from it); a joint that finds no room stays in the step.
    static constexpr int kParkedJoints = 4;
    uint8_t parkedJointCount = 0;
    std::array<int, kParkedJoints> parkedJoints;
};
static_assert(sizeof(BodyState) == 64);

// What the step of a dynamic body reads and writes besides its slot.
struct BodyMotion {
    glm::quat objectRotation{1.f, 0.f, 0.f, 0.f};
    glm::vec3 comOffset{0.f};  // centre of mass in the object's rotated frame
    glm::vec3 startCom{0.f};
    glm::vec3 displacement{0.f};  // of the object in the last write-back
    glm::vec3 sweep{0.f};         // the step's motion at its start velocity, for the broadphase
    glm::vec3 lastPosition{0.f};  // the pose written back last, to spot moves by code
    glm::quat lastRotation{1.f, 0.f, 0.f, 0.f};
    int boxPairs = 0;  // solids it is pushed out of axis by axis this step
    int depth = 0;     // hierarchy depth, for writing parents first
};

// A registration of a body, as a joint remembers it: still the same body while the slot holds
// that serial, which saves the joint's step the handle look-ups and the bodies' own memory.
struct BodySlot {
    int slot = -1;
    uint32_t serial = 0;
};

struct JointState {
    CharacterJoint* joint = nullptr;  // null: a free slot
    Ref<Rigidbody> body;              // the body on the joint's object
    bool configured = false;          // the connected anchor was taken from the pose
    Handle configuredFor;             // for this connected body
    BodySlot own, other;              // where body and connectedBody were registered last step
    Handle otherFor;                  // the connectedBody that other was found for
};

// A fresh record of table: a free one, the last given back first, or a new one at the end.
template <class T>
int TakeRecord(std::vector<T>& table, std::vector<int>& freeSlots) {
    if (freeSlots.empty()) {
        table.emplace_back();
        return static_cast<int>(table.size()) - 1;
    }
    const int slot = freeSlots.back();
    freeSlots.pop_back();
    table[slot] = T();
    return slot;
}

struct WorldState {
    std::vector<ColliderProxy> colliders;
    // The first collider slot of each watched scene object; the rest of an object's slots chain
    // on through nextOnObject.
    WatchHeads watchHeads;
    std::vector<int> freeColliders;
    std::vector<ColliderPlacement> placements;
    std::vector<int> freePlacements;
    // The slots that hold a collider: the walks over the colliders read no free slot (the
    // ragdolls' disabled bone colliders leave most slots free).
    SlotSet liveColliders;
    std::vector<BodyState> bodies;
    std::vector<int> freeBodies;
    std::vector<BodyMotion> motions;
    std::vector<int> freeMotions;
    std::vector<int> sleepers;  // body slots asleep after the last step
    std::vector<JointState> joints;
    std::vector<int> freeJoints;
    SlotSet activeBodies, activeJoints;  // the registered ones that are not parked
    uint32_t nextSerial = 1;
    size_t colliderCount = 0, bodyCount = 0;

    std::array<SweepList, 32> solids, triggers;
    std::array<bool, 32> stale{};  // a list holds entries of colliders that left

    static constexpr int kNoLayer = 32;  // the queue of objects on a layer no mask names
    std::array<LayerMoves, 33> moves;
    std::vector<int> movedLayers;  // the layers with a queue or records, each once
    uint32_t moveRound = 1;        // counts the steps' settlings of the moves
    bool placingMoves = false;     // the step's write-back is running
    // Writes of colliders' shape fields (ShapeField), and their count at the last sync: while
    // they differ, a shape may differ from its kept one, and the queries test every collider.
    uint64_t shapeEdits = 1, shapeEditsSynced = 0;

    std::array<uint32_t, 32> layerMatrix;  // bit b of row a: layers a and b collide
    glm::vec3 gravity{0.f, -9.81f, 0.f};
    PairTracker triggerPairs;
    bool delivering = false;

    WorldState() { layerMatrix.fill(0xFFFFFFFFu); }
    // Inline: the step asks for its world for every body and collider.
    static WorldState& Get() { return Runtime::Current().State<WorldState>(); }
    // The shape record of a collider placed since it joined (every collider after the sync).
    ColliderPlacement& Placed(const ColliderProxy& p) { return placements[p.placement]; }
    const ColliderPlacement& Placed(const ColliderProxy& p) const { return placements[p.placement]; }
    const WorldShape& ShapeOf(int slot) const { return placements[colliders[slot].placement].shape; }
    SweepList& ListOf(int layer, bool trigger) { return trigger ? triggers[layer] : solids[layer]; }
    BodyState* BodyOf(const ColliderProxy& p) { return p.body >= 0 ? &bodies[p.body] : nullptr; }
    BodyMotion& MotionOf(const BodyState& b) { return motions[b.motion]; }
    bool Moved(const ColliderProxy& p) const { return p.movedIn == moveRound; }
    bool Alive(int slot, uint32_t serial) const {
        return slot >= 0 && slot < static_cast<int>(colliders.size()) && colliders[slot].collider &&
               colliders[slot].serial == serial;
    }
};

}  // namespace engine
