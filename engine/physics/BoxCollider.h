/*
 * A collider shaped as a box, sized by full edge lengths.
 */
#pragma once
#include "engine/physics/Collider.h"

namespace engine {

class BoxCollider : public Collider {
public:
    ShapeField<glm::vec3> size{glm::vec3(1.f)};

protected:
    LocalShape localShape() const override;
};

}  // namespace engine
