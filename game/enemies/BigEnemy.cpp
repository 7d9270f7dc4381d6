/*
 * Gives the enemy a melee attack by overriding the creation step that Enemy::Init calls near its
 * end.
 */
#include "enemies/BigEnemy.h"

#include "core/EnemySettingsContainer.h"
#include "enemies/BigEnemyAttack.h"
#include "engine/assets/Reflect.h"

ENGINE_COMPONENT(BigEnemy, Enemy) {}

void BigEnemy::CreateAttackController() {
    attackController = std::make_unique<BigEnemyAttack>(&Settings().defaultStats, this);
    BindAnimationFeedback();
}
