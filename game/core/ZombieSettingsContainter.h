#pragma once
#include "core/DefaultStats.h"

// Zombie movement tuning.
struct ZombieSettingsContainter {
    DefaultStats defaultStats;
    float SpeedToEnemy = 10;  // floor speed while the target is an enemy
    float LadderSpeed = 3;
    // Spacing unit of the horde: a zombie keeps NearToPlayer x its number from the player and
    // stops closing in on an enemy once within NearToPlayer of it.
    float NearToPlayer = 1.3f;
};
