/*
 * Routes the player's entry and exit to the owning enemy as SetTarget and LoseTarget; an owner
 * that is not an Enemy is ignored.
 */
#include "enemies/EnemyTrigger.h"

#include "characters/Player.h"
#include "enemies/Enemy.h"
#include "engine/assets/Reflect.h"

ENGINE_COMPONENT(EnemyTrigger, IsPlayerTrigger) {}

Enemy* EnemyTrigger::Owner() const { return dynamic_cast<::Enemy*>(Character.get()); }

void EnemyTrigger::OnPlayerEnter(Player* player) {
    if (::Enemy* owner = Owner()) owner->SetTarget(player);
}

void EnemyTrigger::OnPlayerExit(Player*) {
    if (::Enemy* owner = Owner()) owner->LoseTarget();
}
