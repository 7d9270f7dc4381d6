/*
 * Turns a dead enemy into a zombie in two steps: Init gets the zombie from the handler and keeps
 * it, then SpawnZombie activates it, hides the rising body and reports it through Spawned.
 */
#include "horde/ZombieSpawnAnimation.h"

#include "enemies/Enemy.h"
#include "engine/assets/Reflect.h"
#include "horde/Zombie.h"
#include "horde/ZombieCrowdSpread.h"
#include "horde/ZombieHandler.h"

ENGINE_COMPONENT(ZombieSpawnAnimation, engine::Component) {}

Zombie* ZombieSpawnAnimation::Init(Enemy& risingEnemy) {
    enemy.Reset(&risingEnemy);
    ZombieHandler* handler = ZombieHandler::Instance();
    zombie.Reset(handler ? handler->SpawnZombie(risingEnemy) : nullptr);
    if (zombie && zombie->bigZombie) object().SetLocalScale(object().localScale() * Zombie::kBigScale);
    return zombie.get();
}

void ZombieSpawnAnimation::SpawnZombie() {
    Zombie* risen = zombie.get();
    // Leaves when Init got no zombie, or when the zombie is already active, so Spawned runs once
    // per release.
    if (!risen || risen->object().activeSelf()) return;  // released once
    risen->object().SetActive(true);
    ZombieCrowdSpread::EaseIn(*risen);
    object().SetActive(false);  // not destroyed: the body stays, inactive, under the level
    if (ZombieHandler* handler = ZombieHandler::Instance()) handler->Spawned(*risen);
}
