/*
 * Leaves the fighting to the base attack and, once that has stopped, sets the owning enemy's state
 * back to walking.
 */
#include "enemies/BigEnemyAttack.h"

#include "enemies/Enemy.h"

BigEnemyAttack::BigEnemyAttack(const DefaultStats* defaultStats, Character* character)
    : AttackController(defaultStats, character) {}

Enemy* BigEnemyAttack::enemy() const { return dynamic_cast<Enemy*>(character.get()); }

void BigEnemyAttack::StopAttack() {
    AttackController::StopAttack();
    if (Enemy* owner = enemy()) owner->SetWalk();
}
