/*
 * Adds two flags to the shared animation parameters, which Init binds before the setters use them.
 * The rise begins by playing a state directly and ends by clearing its flag.
 */
#include "characters/ZombieMeshController.h"

#include "engine/animation/Animator.h"
#include "engine/assets/Reflect.h"

ENGINE_COMPONENT(ZombieMeshController, AnimationController) {}

void ZombieMeshController::Init() {
    AnimationController::Init();
    Bind(spawn_, Spawn);
    Bind(jump_, "Jump");
}

void ZombieMeshController::StartSpawnAnimation() {
    if (_animator) _animator->Play(Spawn);
}

void ZombieMeshController::EndSpawnAnimation() { SetBool(spawn_, false); }

void ZombieMeshController::Jump(bool enabled) { SetBool(jump_, enabled); }
