#pragma once
#include "enemies/EnemyAnimationFeedback.h"

// The big enemy's melee clip calls Attack() at its hit frame.
class BigEnemyAnimationFeedback : public EnemyAnimationFeedback {
public:
    void Init(AttackController* controller) override;
    void Attack() override;
};
