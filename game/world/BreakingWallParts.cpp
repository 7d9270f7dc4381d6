/*
 * Keeps a wall piece still as a kinematic body until SetVelocity hands it to the physics
 * simulation, then hides it after a delay.
 */
#include "world/BreakingWallParts.h"

#include "engine/assets/Reflect.h"
#include "engine/core/Random.h"
#include "engine/physics/Rigidbody.h"

ENGINE_COMPONENT(BreakingWallParts, engine::Component) {}

namespace {
constexpr float kSpin = 10.f;

engine::Routine VanishAfter(engine::SceneObject& piece, float seconds) {
    co_await engine::WaitSeconds{seconds};
    piece.SetActive(false);
}
}  // namespace

void BreakingWallParts::Init() {
    RB = object().GetComponent<engine::Rigidbody>();
    if (!RB) return;
    RB->SetKinematic(true);
    RB->useGravity = false;
}

void BreakingWallParts::SetVelocity(const glm::vec3& force) {
    if (RB) {
        // Comes before AddForce, because a kinematic body does not respond to an impulse.
        RB->SetKinematic(false);
        RB->useGravity = true;
        RB->AddForce(force, engine::ForceMode::Impulse);
        RB->angularVelocity = engine::Random::Global().InsideUnitSphere() * kSpin;
        RB->WakeUp();
    }
    // Reached even without a rigid body: the piece then stays where it is and is still hidden
    // after kVanishSeconds.
    Geted = true;
    StartRoutine(VanishAfter(object(), kVanishSeconds));
}
