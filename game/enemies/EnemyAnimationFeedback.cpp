/*
 * Turns the shooting clip's fire frame into a Shooting call; a controller that is not a
 * BulletShoot leaves the pointer null and the frame without effect.
 */
#include "enemies/EnemyAnimationFeedback.h"

#include "enemies/BulletShoot.h"
#include "engine/assets/Reflect.h"

ENGINE_COMPONENT(EnemyAnimationFeedback, AnimationFeedback) {}
ENGINE_METHOD(EnemyAnimationFeedback, Attack);

void EnemyAnimationFeedback::Init(AttackController* controller) {
    attackController = controller;
    bulletShoot = dynamic_cast<BulletShoot*>(controller);
}

void EnemyAnimationFeedback::Attack() {
    if (bulletShoot) bulletShoot->Shooting();
}
