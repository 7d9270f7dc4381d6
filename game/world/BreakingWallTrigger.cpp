/*
 * Offers a living zombie that enters the volume to the wall, and kills it only if AddZombie
 * accepts it.
 */
#include "world/BreakingWallTrigger.h"

#include "engine/assets/Reflect.h"
#include "horde/Zombie.h"
#include "world/BreakingWall.h"

ENGINE_COMPONENT(BreakingWallTrigger, IsCharacterTrigger) {}

void BreakingWallTrigger::OnCharacterEnter(::Character* character) {
    auto* zombie = dynamic_cast<Zombie*>(character);
    if (!zombie || zombie->IsDead() || !breakingWall) return;
    if (breakingWall->AddZombie()) zombie->SetDead();
}
