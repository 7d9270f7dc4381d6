/*
 * Gates the base attack steps on the target lying in front: Update and DamageFrame hand over to
 * AttackController only then and otherwise stop the attack. DamageFrame tests again because the
 * target may have moved behind since the last Update. Attack also checks death and range before it
 * starts the animation.
 */
#include "characters/PlayerAttackController.h"

#include <glm/geometric.hpp>

#include "characters/AnimationController.h"
#include "characters/Character.h"
#include "characters/MeshHandler.h"
#include "core/ControllerSettingsContainer.h"
#include "core/GameCore.h"

namespace {
// cos(90 degrees) computed from rotated vectors is only zero up to rounding.
constexpr float kRightAngleTolerance = 1e-6f;
}

bool PlayerAttackController::TargetInFront() {
    Character* target = Target();
    if (!target || !character || !character->meshHandler) return false;
    const engine::SceneObject& body = character->meshHandler->object();
    const glm::vec3 toTarget = target->object().position() - body.position();
    if (glm::dot(toTarget, toTarget) == 0.f) return true;  // no direction: nothing lies behind
    // For unit vectors this is the cosine of the angle: 1 straight ahead, 0 at 90 degrees, which
    // still passes, and -1 behind.
    return glm::dot(glm::normalize(body.forward()), glm::normalize(toTarget)) >= -kRightAngleTolerance;
}

void PlayerAttackController::Attack() {
    Character* target = Target();
    // The order matters: a null target ends the test before it is used, and TargetInFront fails
    // without a character, so the distance can read both.
    const bool stop = !target || target->IsDead() || !TargetInFront() ||
                      glm::distance(target->object().position(), character->object().position()) >
                          GameCore::ControllerSettings().AttackRange;
    if (stop) StopAttack();
    else if (Target() && character->AnimationController) character->AnimationController->SetAttackAnimation();
}

void PlayerAttackController::Update() {
    if (Target() && TargetInFront()) AttackController::Update();
    else StopAttack();
}

void PlayerAttackController::DamageFrame() {
    if (Target() && TargetInFront()) AttackController::DamageFrame();
    else StopAttack();
}
