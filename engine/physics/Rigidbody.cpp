/*
 * Registers a body with the physics world while it is enabled and gathers the pushes given to it
 * between steps. Linear impulses and direct velocity changes act at once, while forces and the
 * torques that need inertia add up in private fields for the next step. A kinematic body ignores
 * every push; a dynamic one is woken by it. The pose is not kept here but read from the scene
 * object, where the step's write-back puts it.
 */
#include "engine/physics/Rigidbody.h"

#include "engine/assets/Reflect.h"
#include "engine/physics/internal/PhysicsWorld.h"
#include "engine/scene/SceneObject.h"

namespace engine {

ENGINE_ENUM(ForceMode, "Force", "Impulse", "VelocityChange", "Acceleration");

ENGINE_COMPONENT(Rigidbody, engine::Component) {
    t.Field("mass", &Rigidbody::mass);
    t.Field("drag", &Rigidbody::drag);
    t.Field("angularDrag", &Rigidbody::angularDrag);
    t.Field("useGravity", &Rigidbody::useGravity);
    t.Custom("isKinematic", [](Rigidbody& rb, const json& v, LoadContext& ctx) {
        bool kinematic = rb.isKinematic();
        ReadField(v, kinematic, ctx);
        rb.SetKinematic(kinematic);
    });
    t.Field("freezeRotation", &Rigidbody::freezeRotation);
    t.Field("velocity", &Rigidbody::velocity);
    t.Field("angularVelocity", &Rigidbody::angularVelocity);
}

Rigidbody::~Rigidbody() {
    // The slot is -1 unless registered, so a body the world no longer holds is not removed again.
    if (slot_ >= 0) PhysicsWorld::Remove(*this);
}

void Rigidbody::OnEnable() { PhysicsWorld::Add(*this); }
void Rigidbody::OnDisable() { PhysicsWorld::Remove(*this); }

void Rigidbody::SetKinematic(bool kinematic) {
    if (kinematic == isKinematic_) return;
    isKinematic_ = kinematic;
    // Only kinematic bodies are parked, so just the turn to dynamic has to bring one back.
    if (!kinematic && slot_ >= 0) PhysicsWorld::Unpark(*this);
}

void Rigidbody::AddForce(const glm::vec3& force, ForceMode mode) {
    if (isKinematic_) return;
    const float invMass = mass > 0.f ? 1.f / mass : 0.f;
    switch (mode) {
        case ForceMode::Force: force_ += force; break;
        // Scaled by mass to share one sum with Force: mass 2 and acceleration 3 add 6.
        case ForceMode::Acceleration: force_ += force * mass; break;
        case ForceMode::Impulse: velocity += force * invMass; break;
        case ForceMode::VelocityChange: velocity += force; break;
    }
    WakeUp();
}

void Rigidbody::AddTorque(const glm::vec3& torque, ForceMode mode) {
    if (isKinematic_) return;
    // The modes that go through the body's inertia wait for the step, which knows the shape.
    switch (mode) {
        case ForceMode::Force: torque_ += torque; break;
        case ForceMode::Acceleration: angularAcceleration_ += torque; break;
        case ForceMode::Impulse: angularImpulse_ += torque; break;
        case ForceMode::VelocityChange: angularVelocity += torque; break;
    }
    WakeUp();
}

void Rigidbody::AddForceAtPosition(const glm::vec3& force, const glm::vec3& worldPoint, ForceMode mode) {
    AddForce(force, mode);
    AddTorque(glm::cross(worldPoint - position(), force), mode);
}

void Rigidbody::WakeUp() {
    sleeping_ = false;
    // WriteBack puts a body to sleep once this timer reaches kSleepTime, so a stale value could
    // end the wake-up at once.
    sleepTimer_ = 0.f;
}

void Rigidbody::Sleep() {
    sleeping_ = true;
    velocity = glm::vec3(0.f);
    angularVelocity = glm::vec3(0.f);
}

glm::vec3 Rigidbody::position() const { return object().position(); }
glm::quat Rigidbody::rotation() const { return object().rotation(); }

}  // namespace engine
