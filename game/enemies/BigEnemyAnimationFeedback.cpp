/*
 * Passes the melee clip's hit frame on to the attack controller's DamageFrame; with a null
 * controller the frame does nothing.
 */
#include "enemies/BigEnemyAnimationFeedback.h"

#include "characters/AttackController.h"
#include "engine/assets/Reflect.h"

ENGINE_COMPONENT(BigEnemyAnimationFeedback, EnemyAnimationFeedback) {}
ENGINE_METHOD(BigEnemyAnimationFeedback, Attack);

void BigEnemyAnimationFeedback::Init(AttackController* controller) { attackController = controller; }

void BigEnemyAnimationFeedback::Attack() {
    if (attackController) attackController->DamageFrame();
}
