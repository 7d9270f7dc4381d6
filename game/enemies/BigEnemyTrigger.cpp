/*
 * Hands a player or zombie inside the volume to the owner's SetTarget; with several inside, it is
 * called for each contact in turn.
 */
#include "enemies/BigEnemyTrigger.h"

#include "characters/Player.h"
#include "enemies/Enemy.h"
#include "engine/assets/Reflect.h"
#include "engine/physics/Collider.h"
#include "horde/Zombie.h"

ENGINE_COMPONENT(BigEnemyTrigger, EnemyTrigger) {}

void BigEnemyTrigger::OnTriggerStay(engine::Collider& other) {
    ::Character* seen = other.object().GetComponent<::Character>();
    if (!seen || !(dynamic_cast<Player*>(seen) || dynamic_cast<Zombie*>(seen))) return;
    if (::Enemy* owner = Owner()) owner->SetTarget(seen);
}
