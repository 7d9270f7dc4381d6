#pragma once
#include "engine/physics/Collider.h"

namespace engine {

// A capsule: height is end to end including the caps; direction picks the local axis
// (0 = x, 1 = y, 2 = z).
class CapsuleCollider : public Collider {
public:
    float radius = 0.5f;
    float height = 2.f;
    int direction = 1;

protected:
    LocalShape localShape() const override;
};

}  // namespace engine
