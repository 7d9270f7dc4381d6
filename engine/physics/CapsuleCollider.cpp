/*
 * Exposes the capsule's fields to reflection and turns them into the local shape that Collider
 * places in the world.
 */
#include "engine/physics/internal/CapsuleCollider.h"

#include "engine/physics/internal/ShapeFieldReader.h"

namespace engine {

ENGINE_COMPONENT(CapsuleCollider, engine::Collider) {
    t.Field("radius", &CapsuleCollider::radius);
    t.Field("height", &CapsuleCollider::height);
    t.Field("direction", &CapsuleCollider::direction);
}

LocalShape CapsuleCollider::localShape() const {
    LocalShape shape;
    shape.type = ShapeType::Capsule;
    shape.center = center;
    shape.radius = radius;
    // Half of the full height, with the radius not subtracted here.
    shape.halfHeight = height * 0.5f;
    shape.axis = direction;
    return shape;
}

}  // namespace engine
