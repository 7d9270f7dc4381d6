#pragma once
#include "characters/AnimationFeedback.h"

class BulletShoot;

// Sits on an enemy's animated model: the shooting clip's fire frame calls Attack(), which fires
// one bullet. Unlike the melee feedback it deals no hit and plays no effect.
class EnemyAnimationFeedback : public AnimationFeedback {
public:
    BulletShoot* bulletShoot = nullptr;  // owned by the enemy

    void Init(AttackController* controller) override;
    void Attack() override;
};
