#pragma once
#include "engine/physics/Collider.h"

namespace engine {

class BoxCollider : public Collider {
public:
    glm::vec3 size{1.f};

protected:
    LocalShape localShape() const override;
};

}  // namespace engine
