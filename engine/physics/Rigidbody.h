#pragma once
#include <glm/gtc/quaternion.hpp>
#include <glm/vec3.hpp>

#include "engine/scene/Component.h"

namespace engine {

enum class ForceMode { Force, Impulse, VelocityChange, Acceleration };

// A physics body on a scene object. Dynamic bodies fall under gravity, are pushed out of solid
// colliders and write their resolved pose back to the object each step; kinematic bodies are
// moved only by code and push others without being pushed. The body's shape is made of the
// colliders on its object and below it (down to the next body).
class Rigidbody : public Component {
public:
    // First: the two flags fill the bytes Component leaves free at its end.
    bool useGravity = true;
    bool freezeRotation = false;
    float mass = 1.f;
    float drag = 0.f;           // linear damping per second
    float angularDrag = 0.05f;  // angular damping per second
    glm::vec3 velocity{0.f};
    glm::vec3 angularVelocity{0.f};  // radians per second, world axes

    ~Rigidbody() override;

    // A kinematic body is moved only by code. A setter, so that the world hears of the change:
    // a kinematic body no collider belongs to is parked out of the step (docs/physics.md).
    bool isKinematic() const { return isKinematic_; }
    void SetKinematic(bool kinematic);

    // Force and Acceleration act over the next step; Impulse and VelocityChange at once.
    void AddForce(const glm::vec3& force, ForceMode mode = ForceMode::Force);
    void AddTorque(const glm::vec3& torque, ForceMode mode = ForceMode::Force);
    void AddForceAtPosition(const glm::vec3& force, const glm::vec3& worldPoint, ForceMode mode = ForceMode::Force);

    // A sleeping body is not integrated until something wakes it: a force, a velocity set by
    // code, a move by code, a change of flags, a contact with an awake body, a collider under it
    // going away.
    void WakeUp();
    void Sleep();
    bool IsSleeping() const { return sleeping_; }

    glm::vec3 position() const;
    glm::quat rotation() const;

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    friend class PhysicsWorld;
    friend struct PhysicsStep;
    glm::vec3 force_{0.f};  // accumulated for the next step, as acceleration times mass
    glm::vec3 torque_{0.f};
    glm::vec3 angularAcceleration_{0.f};
    glm::vec3 angularImpulse_{0.f};
    bool isKinematic_ = false;
    bool nanReported_ = false;
    bool sleeping_ = false;
    float sleepTimer_ = 0.f;
    int slot_ = -1;  // index in the world's body table while registered
};

}  // namespace engine
