/*
 * Exposes the sphere's radius as a loadable field and packs centre and radius into a LocalShape,
 * before the object's scale.
 */
#include "engine/physics/internal/SphereCollider.h"

#include "engine/physics/internal/ShapeFieldReader.h"

namespace engine {

ENGINE_COMPONENT(SphereCollider, engine::Collider) { t.Field("radius", &SphereCollider::radius); }

LocalShape SphereCollider::localShape() const {
    LocalShape shape;
    shape.type = ShapeType::Sphere;
    shape.center = center;
    shape.radius = radius;
    return shape;
}

}  // namespace engine
