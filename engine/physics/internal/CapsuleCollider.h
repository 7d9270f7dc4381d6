#pragma once
#include "engine/physics/Collider.h"

namespace engine {

// A capsule: height is end to end including the caps; direction picks the local axis
// (0 = x, 1 = y, 2 = z).
class CapsuleCollider : public Collider {
public:
    ShapeField<float> radius = 0.5f;
    ShapeField<float> height = 2.f;
    ShapeField<int> direction = 1;

protected:
    LocalShape localShape() const override;
};

}  // namespace engine
