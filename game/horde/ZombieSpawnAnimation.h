#pragma once
#include "engine/scene/Component.h"
#include "engine/scene/Ref.h"

class Enemy;
class Zombie;

// The body rising where a dead enemy lies; holds the new zombie, inactive, until the authored
// animation releases it.
class ZombieSpawnAnimation : public engine::Component {
public:
    engine::Ref<Enemy> enemy;
    engine::Ref<Zombie> zombie;

    // Has the horde manager create the zombie for enemy; a big one makes this body 1.2x larger.
    Zombie* Init(Enemy& enemy);
    // Shows the zombie, hides this body and hands the zombie to the horde.
    void SpawnZombie();
};
