#include "engine/physics/Collider.h"
#include "engine/physics/internal/PhysicsStep.h"
#include "engine/scene/SceneObject.h"

namespace engine {

void NoteShapeEdit() { ++WorldState::Get().shapeEdits; }

void PhysicsStep::ObjectChanged(SceneObject& object) {
    if (W().placingMoves) return;
    for (const auto& c : object.components())
        if (const Collider* collider = ComponentAs<Collider>(c.get()); collider && collider->slot_ >= 0)
            NoteMoved(collider->slot_);
}

void PhysicsStep::NoteMoved(int slot) {
    WorldState& w = W();
    ColliderProxy& p = w.colliders[slot];
    if (p.moved) return;
    p.moved = true;
    w.moved.push_back({slot, p.serial});
}

void PhysicsStep::SettleMoved() {
    WorldState& w = W();
    for (const ColliderSlot& m : w.moved)
        if (w.Alive(m.slot, m.serial)) w.colliders[m.slot].moved = false;
    w.moved.clear();
}

}  // namespace engine
