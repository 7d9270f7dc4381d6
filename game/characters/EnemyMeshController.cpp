#include "characters/EnemyMeshController.h"

#include "engine/assets/Reflect.h"

ENGINE_COMPONENT(EnemyMeshController, AnimationController) {}

void EnemyMeshController::Init() {
    AnimationController::Init();
    shootId_ = Hash(Shoot);
}

void EnemyMeshController::StopAttackAnimation() {
    AnimationController::StopAttackAnimation();
    SetBool(shootId_, false);
}

void EnemyMeshController::SetShooting() { SetBool(shootId_, true); }

void EnemyMeshController::LoseTarget() { SetBool(shootId_, false); }
