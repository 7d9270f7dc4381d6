/*
 * Exposes the box's size to reflection and turns it into the local shape that Collider places in
 * the world.
 */
#include "engine/physics/BoxCollider.h"

#include "engine/physics/internal/ShapeFieldReader.h"

namespace engine {

ENGINE_COMPONENT(BoxCollider, engine::Collider) { t.Field("size", &BoxCollider::size); }

LocalShape BoxCollider::localShape() const {
    LocalShape shape;
    shape.type = ShapeType::Box;
    shape.center = center;
    // A size of 2 gives half extents of 1.
    shape.halfExtents = size * 0.5f;
    return shape;
}

}  // namespace engine
