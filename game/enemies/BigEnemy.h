#pragma once
#include "enemies/Enemy.h"

// An enemy that fights in melee instead of shooting.
class BigEnemy : public Enemy {
public:
    void CreateAttackController() override;
};
