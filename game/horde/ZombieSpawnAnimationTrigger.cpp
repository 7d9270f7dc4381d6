/*
 * Passes the clip's call on to the linked ZombieSpawnAnimation; the method is registered by name,
 * and an empty link does nothing.
 */
#include "horde/ZombieSpawnAnimationTrigger.h"

#include "engine/assets/Reflect.h"
#include "horde/ZombieSpawnAnimation.h"

ENGINE_COMPONENT(ZombieSpawnAnimationTrigger, engine::Component) {
    t.Field("zombieSpawn", &ZombieSpawnAnimationTrigger::zombieSpawn);
}
ENGINE_METHOD(ZombieSpawnAnimationTrigger, SpawnAnimation);

void ZombieSpawnAnimationTrigger::SpawnAnimation() {
    if (ZombieSpawnAnimation* spawn = zombieSpawn.get()) spawn->SpawnZombie();
}
