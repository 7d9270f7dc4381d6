#include "engine/physics/internal/SphereCollider.h"

#include "engine/assets/Reflect.h"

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
