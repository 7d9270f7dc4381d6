#include "game/world/BreakingWallTrigger.h"

#include "engine/assets/Reflect.h"
#include "game/world/BreakingWall.h"
#include "horde/Zombie.h"

ENGINE_COMPONENT(BreakingWallTrigger, IsCharacterTrigger) {}

void BreakingWallTrigger::OnCharacterEnter(::Character* character) {
    auto* zombie = dynamic_cast<Zombie*>(character);
    if (!zombie || zombie->IsDead() || !breakingWall) return;
    if (breakingWall->AddZombie()) zombie->SetDead();
}
