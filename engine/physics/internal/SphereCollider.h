/*
 * A collider sized by one radius, whose writes count as shape edits.
 */
#pragma once
#include "engine/physics/Collider.h"

namespace engine {

class SphereCollider : public Collider {
public:
    ShapeField<float> radius = 0.5f;

protected:
    LocalShape localShape() const override;
};

}  // namespace engine
