#pragma once
#include "characters/AttackController.h"

class Enemy;

// The big enemy's melee: the base attack within 4 units; stopping also resumes the patrol.
class BigEnemyAttack : public AttackController {
public:
    BigEnemyAttack(const DefaultStats* defaultStats, Character* character);

    void StopAttack() override;

private:
    Enemy* enemy() const;
};
