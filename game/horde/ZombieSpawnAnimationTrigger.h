#pragma once
#include "engine/scene/Component.h"
#include "engine/scene/Ref.h"

class ZombieSpawnAnimation;

// Sits on the animated part of the spawn-animation template; its clip calls SpawnAnimation at
// the moment the new zombie is to appear.
class ZombieSpawnAnimationTrigger : public engine::Component {
public:
    engine::Ref<ZombieSpawnAnimation> zombieSpawn;

    void SpawnAnimation();
};
