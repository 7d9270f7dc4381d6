/*
 * Init binds shoot_ to the parameter named by Shoot, after the base has set up its own;
 * SetShooting then raises it until LoseTarget or StopAttackAnimation lowers it.
 */
#include "characters/EnemyMeshController.h"

#include "engine/assets/Reflect.h"

ENGINE_COMPONENT(EnemyMeshController, AnimationController) {}

void EnemyMeshController::Init() {
    AnimationController::Init();
    Bind(shoot_, Shoot);
}

void EnemyMeshController::StopAttackAnimation() {
    AnimationController::StopAttackAnimation();
    SetBool(shoot_, false);
}

void EnemyMeshController::SetShooting() { SetBool(shoot_, true); }

void EnemyMeshController::LoseTarget() { SetBool(shoot_, false); }
