#include "characters/ZombieMeshController.h"

#include "engine/animation/Animator.h"
#include "engine/assets/Reflect.h"

ENGINE_COMPONENT(ZombieMeshController, AnimationController) {}

void ZombieMeshController::Init() {
    AnimationController::Init();
    spawnId_ = Hash(Spawn);
    jumpId_ = Hash("Jump");
}

void ZombieMeshController::StartSpawnAnimation() {
    if (_animator) _animator->Play(Spawn);
}

void ZombieMeshController::EndSpawnAnimation() { SetBool(spawnId_, false); }

void ZombieMeshController::Jump(bool enabled) { SetBool(jumpId_, enabled); }
