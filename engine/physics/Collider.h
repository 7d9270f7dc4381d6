#pragma once
#include <cstdint>
#include <glm/vec3.hpp>

#include "engine/physics/Bounds.h"
#include "engine/physics/Shape.h"
#include "engine/physics/ShapeField.h"
#include "engine/scene/Component.h"

namespace engine {

class Rigidbody;

// A shape on a scene object. Solid colliders block dynamic bodies; triggers report contacts
// (OnTriggerEnter/Stay/Exit on the components of both colliders' objects). The collider takes
// part while it is enabled and its object active; disabling, deactivating or destroying it ends
// its contacts without an exit. Its layer is its object's layer.
class Collider : public Component {
public:
    ShapeField<glm::vec3> center{glm::vec3(0.f)};  // in the object's local space
    bool isTrigger = false;
    float friction = 0.5f;
    float bounciness = 0.f;

    ~Collider() override;

    // The body this collider moves with: on its own object or the nearest parent.
    Rigidbody* attachedRigidbody() const;
    // The world-space box around the shape, from the object's current pose.
    Bounds bounds() const;
    // The point of the shape nearest to p (p itself when inside).
    glm::vec3 ClosestPoint(const glm::vec3& p) const;

    // The shape in world space from the object's current pose.
    WorldShape ComputeWorldShape() const;

protected:
    void OnEnable() override;
    void OnDisable() override;
    // The shape in the object's local space, before the object's scale.
    virtual LocalShape localShape() const = 0;

private:
    friend class PhysicsWorld;
    friend struct PhysicsStep;
    WorldShape Place(const LocalShape& local) const;
    int slot_ = -1;  // index in the world's collider table while registered
};

}  // namespace engine
