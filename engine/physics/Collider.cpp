/*
 * Registers colliders with the physics world while enabled and answers shape queries. Each query
 * recomputes the world shape from the subclass's localShape and the object's current pose, so
 * nothing is cached and repeated calls repeat the work.
 */
#include "engine/physics/Collider.h"

#include "engine/physics/internal/ShapeFieldReader.h"
#include "engine/physics/internal/PhysicsWorld.h"
#include "engine/physics/Rigidbody.h"
#include "engine/physics/internal/ShapeMath.h"
#include "engine/scene/SceneObject.h"

namespace engine {

ENGINE_ABSTRACT_COMPONENT(Collider, engine::Component) {
    t.Field("center", &Collider::center);
    t.Field("isTrigger", &Collider::isTrigger);
    t.Field("friction", &Collider::friction);
    t.Field("bounciness", &Collider::bounciness);
}

Collider::~Collider() {
    if (slot_ >= 0) PhysicsWorld::Remove(*this);
}

void Collider::OnEnable() { PhysicsWorld::Add(*this); }
void Collider::OnDisable() { PhysicsWorld::Remove(*this); }

Rigidbody* Collider::attachedRigidbody() const {
    // Climbs from the collider's own object to the root and takes the first active, enabled body,
    // so a disabled body is passed over for one higher up.
    for (const SceneObject* o = &object(); o; o = o->parent())
        for (const auto& c : o->components())
            if (auto* rb = dynamic_cast<Rigidbody*>(c.get()); rb && rb->isActiveAndEnabled()) return rb;
    return nullptr;
}

WorldShape Collider::ComputeWorldShape() const { return Place(localShape()); }

WorldShape Collider::Place(const LocalShape& local) const {
    const SceneObject& o = object();
    // Without a parent the local pose is the world pose, so no matrix is needed.
    if (!o.parent()) return PlaceShape(local, o.localPosition(), o.localRotation(), o.localScale());
    return PlaceShape(local, o.localToWorld());
}

Bounds Collider::bounds() const { return ComputeWorldShape().aabb; }

// The qualifier is needed: inside the class the plain name finds this member, not the free
// function.
glm::vec3 Collider::ClosestPoint(const glm::vec3& p) const { return engine::ClosestPoint(ComputeWorldShape(), p); }

}  // namespace engine
