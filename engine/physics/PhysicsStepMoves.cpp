#include "engine/physics/Collider.h"
#include "engine/physics/internal/PhysicsStep.h"
#include "engine/scene/Scene.h"
#include "engine/scene/SceneObject.h"

namespace engine {

void NoteShapeEdit() { ++WorldState::Get().shapeEdits; }

namespace {
int& WatchHead(WorldState& w, const SceneObject& object) {
    const uint32_t index = object.handle().index;
    if (index >= w.watchHeads.size()) w.watchHeads.resize(index + 1, -1);
    return w.watchHeads[index];
}
}  // namespace

void PhysicsStep::Watch(int slot, SceneObject& object) {
    int& head = WatchHead(W(), object);
    W().colliders[slot].nextOnObject = head;
    head = slot;
    object.SetWatched(true);
    object.scene().SetWatchHook(&PhysicsStep::ObjectChanged);
}

void PhysicsStep::Unwatch(int slot, SceneObject& object) {
    WorldState& w = W();
    int& head = WatchHead(w, object);
    const int next = w.colliders[slot].nextOnObject;
    if (head == slot) {
        head = next;
        object.SetWatched(head >= 0);
        return;
    }
    for (int s = head; s >= 0; s = w.colliders[s].nextOnObject)
        if (w.colliders[s].nextOnObject == slot) {
            w.colliders[s].nextOnObject = next;
            return;
        }
}

// The write-back places every collider of a body again (RefreshBodyColliders), so what it
// moves is queued only when it belongs to none.
void PhysicsStep::ObjectChanged(SceneObject& object) {
    WorldState& w = W();
    for (int slot = w.watchHeads[object.handle().index]; slot >= 0; slot = w.colliders[slot].nextOnObject)
        if (!w.placingMoves || w.colliders[slot].body < 0) NoteMoved(slot, object.layer());
}

void PhysicsStep::NoteMoved(int slot, int objectLayer) {
    WorldState& w = W();
    ColliderProxy& p = w.colliders[slot];
    if (!w.Moved(p)) {
        p.movedIn = w.moveRound;
        p.queuedIn = -1;
    }
    const int layer = objectLayer >= 0 && objectLayer <= 31 ? objectLayer : WorldState::kNoLayer;
    if (p.queuedIn == layer) return;
    p.queuedIn = static_cast<int8_t>(layer);
    LayerMoves& moves = w.moves[layer];
    if (moves.queued.empty() && moves.placed.empty()) w.movedLayers.push_back(layer);
    moves.queued.push_back({slot, p.serial});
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
