#include "engine/physics/Collider.h"
#include "engine/physics/internal/PhysicsStep.h"
#include "engine/scene/Scene.h"
#include "engine/scene/SceneObject.h"

namespace engine {

void NoteShapeEdit() { ++WorldState::Get().shapeEdits; }

void PhysicsStep::Watch(int slot, SceneObject& object) {
    WorldState& w = W();
    const uint32_t index = object.handle().index;
    w.colliders[slot].nextOnObject = w.watchHeads.Find(index);
    w.watchHeads.Set(index, slot);
    object.SetWatched(true);
    object.scene().SetWatchHook(&PhysicsStep::ObjectChanged);
}

void PhysicsStep::Unwatch(int slot, SceneObject& object) {
    WorldState& w = W();
    const uint32_t index = object.handle().index;
    const int head = w.watchHeads.Find(index);
    const int next = w.colliders[slot].nextOnObject;
    if (head == slot) {
        w.watchHeads.Set(index, next);
        object.SetWatched(next >= 0);
        return;
    }
    for (int s = head; s >= 0; s = w.colliders[s].nextOnObject)
        if (w.colliders[s].nextOnObject == slot) {
            w.colliders[s].nextOnObject = next;
            return;
        }
}

namespace {

// The queue for colliders whose object is on objectLayer.
int QueueOf(int objectLayer) { return objectLayer >= 0 && objectLayer <= 31 ? objectLayer : WorldState::kNoLayer; }

// Marks the collider moved in this round and queues it for layer, where it is not yet.
void Queue(WorldState& w, int slot, int layer) {
    ColliderProxy& p = w.colliders[slot];
    p.movedIn = w.moveRound;
    p.queuedIn = static_cast<int8_t>(layer);
    LayerMoves& moves = w.moves[layer];
    if (moves.queued.empty() && moves.placed.empty()) w.movedLayers.push_back(layer);
    moves.queued.push_back({slot, p.serial});
}

bool Queued(const WorldState& w, const ColliderProxy& p, int layer) {
    return p.movedIn == w.moveRound && p.queuedIn == layer;
}

}  // namespace

// Called on every pose write of a collider's object, so kept to a look-up and two compares for
// a collider queued already. The write-back places every collider of a body again
// (RefreshBodyColliders), so what it moves is queued only when it belongs to none.
void PhysicsStep::ObjectChanged(SceneObject& object) {
    WorldState& w = W();
    const int layer = QueueOf(object.layer());
    for (int slot = w.watchHeads.Find(object.handle().index); slot >= 0;) {
        const ColliderProxy& p = w.colliders[slot];
        if (!Queued(w, p, layer) && (!w.placingMoves || p.body < 0)) Queue(w, slot, layer);
        slot = p.nextOnObject;
    }
}

void PhysicsStep::NoteMoved(int slot, int objectLayer) {
    WorldState& w = W();
    const int layer = QueueOf(objectLayer);
    if (!Queued(w, w.colliders[slot], layer)) Queue(w, slot, layer);
}

void PhysicsStep::PlaceQueued(int layer) {
    WorldState& w = W();
    LayerMoves& moves = w.moves[layer];
    for (const ColliderSlot& q : moves.queued) {
        if (!w.Alive(q.slot, q.serial)) continue;
        ColliderProxy& p = w.colliders[q.slot];
        if (p.queuedIn != layer) continue;  // queued again for another layer
        p.queuedIn = -1;
        RefreshShape(p);
        ColliderPlacement& placed = w.Placed(p);
        moves.placed.push_back({placed.shape.aabb, q.slot, q.serial, ++placed.placings});
    }
    moves.queued.clear();
}

void PhysicsStep::SettleMoved() {
    WorldState& w = W();
    for (int layer : w.movedLayers) {
        w.moves[layer].queued.clear();
        w.moves[layer].placed.clear();
    }
    w.movedLayers.clear();
    ++w.moveRound;  // what was moved is not any more
}

}  // namespace engine
