#include <glm/common.hpp>

#include "engine/physics/internal/Broadphase.h"
#include "engine/physics/internal/PhysicsStep.h"

namespace engine {
namespace {

// Every pair of a trigger and another collider whose layers collide and whose boxes overlap,
// at least one of them on a body and not both on the same one. visit(slot1, slot2).
template <class Visit>
void SweepTriggerPairs(Visit&& pair) {
    WorldState& w = WorldState::Get();
    auto visit = [&](const SweepEntry& a, const SweepEntry& b) {
        const ColliderProxy& p1 = w.colliders[a.slot];
        const ColliderProxy& p2 = w.colliders[b.slot];
        if ((p1.body >= 0 || p2.body >= 0) && p1.body != p2.body) pair(a.slot, b.slot);
    };
    for (int a = 0; a < 32; ++a)
        for (int b = a; b < 32; ++b) {
            if (!((w.layerMatrix[a] >> b) & 1u)) continue;
            if (a == b) {
                SweepPairs(w.triggers[a], w.solids[a], visit);
                SweepSelf(w.triggers[a], visit);
            } else {
                SweepPairs(w.triggers[a], w.solids[b], visit);
                SweepPairs(w.triggers[a], w.triggers[b], visit);
                SweepPairs(w.solids[a], w.triggers[b], visit);
            }
        }
}

}  // namespace

// Boxes of moving bodies are swept over the step's motion, so one sort and one sweep find
// both the solid contacts and the trigger candidates. Lists whose boxes did not move keep
// their bounds and order unless all is asked for.
void PhysicsStep::UpdateSweepBounds(bool swept, bool all) {
    WorldState& w = W();
    auto refresh = [&](SweepList& list) {
        if (!list.dirty && !all) return;
        for (SweepEntry& e : list.entries) {
            const ColliderProxy& p = w.colliders[e.slot];
            ColliderPlacement& placed = w.Placed(p);
            Bounds b = placed.shape.aabb;
            if (swept) {
                const BodyState* body = w.BodyOf(p);
                if (body && body->dynamic) {
                    const glm::vec3 move = w.MotionOf(*body).sweep;
                    b.center += move * 0.5f;
                    b.extents += glm::abs(move) * 0.5f + kContactMargin;
                }
            }
            placed.swept = b;
            SweepList::SetBounds(e, b);
        }
        list.Sort();
        list.dirty = false;
    };
    for (int layer = 0; layer < 32; ++layer) {
        refresh(w.solids[layer]);
        refresh(w.triggers[layer]);
    }
}

void PhysicsStep::CollectTriggerCandidates() {
    std::vector<std::pair<int, int>>& candidates = S().triggerCandidates;
    candidates.clear();
    SweepTriggerPairs([&](int a, int b) { candidates.push_back({a, b}); });
}

}  // namespace engine
