/*
 * Turns the trigger candidates into enter, stay and exit events and passes them to the components.
 * FindTriggerPairs must run first, as it clears the events and begins the pair tracking;
 * CollectExits then ends the tracking and adds the exits, and Deliver calls the hooks. A hook can
 * remove colliders, so events carry slots with serials that are checked again before use.
 */
#include <utility>

#include "engine/physics/Collider.h"
#include "engine/physics/internal/PhysicsStep.h"
#include "engine/physics/internal/ShapeMath.h"
#include "engine/scene/SceneObject.h"

namespace engine {

void PhysicsStep::TriggerCandidate(int slot1, int slot2) {
    WorldState& w = W();
    const ColliderProxy& p1 = w.colliders[slot1];
    const ColliderProxy& p2 = w.colliders[slot2];
    // The sweep compared only boxes, which may have been stretched by motion, so the placed shapes
    // decide.
    if (!Overlaps(w.Placed(p1).shape, w.Placed(p2).shape)) return;
    const PairEvent kind = w.triggerPairs.Touch(p1.serial, slot1, p2.serial, slot2);
    // The lower serial goes first, so an event does not depend on the order the sweep found the
    // pair in. Serials 9 and 4 are stored as 4, 9.
    const bool firstLower = p1.serial < p2.serial;
    S().events.push_back({kind, firstLower ? slot1 : slot2, firstLower ? slot2 : slot1,
                          firstLower ? p1.serial : p2.serial, firstLower ? p2.serial : p1.serial});
}

// The trigger pairs at the end of the step, from the candidates the step's sweep found, or
// from a fresh sweep when something was pushed beyond its swept box.
void PhysicsStep::FindTriggerPairs(bool sweepAgain) {
    StepScratch& s = S();
    s.events.clear();
    W().triggerPairs.BeginStep();
    if (sweepAgain) {
        // This uses the boxes as they are now, without motion. All lists are refreshed because the
        // earlier update cleared their dirty flags.
        UpdateSweepBounds(false, true);
        CollectTriggerCandidates();
    }
    for (const auto& [a, b] : s.triggerCandidates) TriggerCandidate(a, b);
}

void PhysicsStep::CollectExits() {
    WorldState& w = W();
    // A collider that left the world ended its contacts silently.
    w.triggerPairs.EndStep([&](const TrackedPair& p) {
        if (w.Alive(p.slotA, p.serialA()) && w.Alive(p.slotB, p.serialB()))
            S().events.push_back({PairEvent::Exit, p.slotA, p.slotB, p.serialA(), p.serialB()});
    });
}

void PhysicsStep::CallHooks(SceneObject& object, Collider& other, PairEvent kind, const PendingEvent& e) {
    const WorldState& w = W();
    const uint8_t hook = kind == PairEvent::Exit    ? Component::kTriggerExit
                         : kind == PairEvent::Enter ? Component::kTriggerEnter
                                                    : Component::kTriggerStay;
    // Hooks may add or remove components, so the loop goes by index and reads the size anew each
    // time.
    for (size_t i = 0; i < object.components().size(); ++i) {
        Component& c = *object.components()[i];
        if (c.unusedHooks_ & hook) continue;  // the default hook, which does nothing
        // An earlier hook may have removed either collider, which ends the event for the remaining
        // components.
        if (!w.Alive(e.slotA, e.serialA) || !w.Alive(e.slotB, e.serialB)) return;
        if (c.destroyed() || !c.isActiveAndEnabled()) continue;
        switch (kind) {
            case PairEvent::Exit: c.OnTriggerExit(other); break;
            case PairEvent::Enter: c.OnTriggerEnter(other); break;
            case PairEvent::Stay: c.OnTriggerStay(other); break;
        }
    }
}

void PhysicsStep::Deliver() {
    WorldState& w = W();
    w.delivering = true;
    const std::vector<PendingEvent>& events = S().events;
    // All exits are delivered before the first enter, and all enters before the first stay,
    // whatever order they were queued in.
    for (PairEvent kind : {PairEvent::Exit, PairEvent::Enter, PairEvent::Stay})
        for (size_t i = 0; i < events.size(); ++i) {
            // The copy keeps the event's values in place while hooks run.
            const PendingEvent e = events[i];
            if (e.kind != kind || !w.Alive(e.slotA, e.serialA) || !w.Alive(e.slotB, e.serialB)) continue;
            Collider* a = w.colliders[e.slotA].collider;
            Collider* b = w.colliders[e.slotB].collider;
            // The volume hears first.
            if (b->isTrigger && !a->isTrigger) std::swap(a, b);
            CallHooks(a->object(), *b, kind, e);
            CallHooks(b->object(), *a, kind, e);
        }
    w.delivering = false;
}

}  // namespace engine
