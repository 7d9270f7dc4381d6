#pragma once
#include <glm/vec2.hpp>
#include <glm/vec3.hpp>

#include "core/DefaultStats.h"

// Enemy and bullet tuning.
struct EnemySettingsContainer {
    DefaultStats defaultStats;
    float LadderSpeed = 2;
    float NearWayPointPosition = 0.2f;         // a waypoint is reached below this distance
    glm::vec2 AddFloorRandomSpeed{-1.f, 1.f};  // range of the extra floor speed drawn per enemy
    float AFK_Time = 2;                        // seconds standing at a waypoint
    float BulletSpeed = 15;
    glm::vec3 BulletAdditionalRotation{0.f};  // Euler degrees fitting the bullet model

    // Uniform in AddFloorRandomSpeed, both ends included.
    float GetRandomSpeed() const;
};
