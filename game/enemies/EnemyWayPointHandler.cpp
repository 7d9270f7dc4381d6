/*
 * Keeps the patrol's current point and pause flag, which EnemyController reads to walk or stand.
 * Init must come first, as it fills the list and picks the starting end; after that CheckPosition
 * watches for arrival.
 */
#include "enemies/EnemyWayPointHandler.h"

#include <cmath>

#include "core/EnemySettingsContainer.h"
#include "enemies/Enemy.h"
#include "enemies/EnemyWayPoint.h"
#include "engine/assets/Reflect.h"

ENGINE_COMPONENT(EnemyWayPointHandler, engine::Component) {
    t.Field("WayPointLeft", &EnemyWayPointHandler::WayPointLeft);
    t.Field("WayPointRight", &EnemyWayPointHandler::WayPointRight);
    t.Field("ToLeft", &EnemyWayPointHandler::ToLeft);
}

void EnemyWayPointHandler::Init(Enemy& owner) {
    enemy.Reset(&owner);
    WayPoints = {WayPointRight, WayPointLeft};
    currentPoint = ToLeft ? WayPointLeft : WayPointRight;
    InitColliders();
}

// GetDistance reads the recorded Position, which stays at zero until the point's own Init has run.
void EnemyWayPointHandler::InitColliders() {
    for (const engine::Ref<EnemyWayPoint>& point : WayPoints)
        if (point) point->Init();
}

float EnemyWayPointHandler::GetDistance() const {
    const EnemyWayPoint* point = currentPoint.get();
    return point ? point->Position.x - object().position().x : 0.f;
}

float EnemyWayPointHandler::GetAxis() const {
    if (staying) return 0.f;
    const float distance = GetDistance();
    return distance > 0.f ? 1.f : distance < 0.f ? -1.f : 0.f;
}

void EnemyWayPointHandler::CheckPosition() {
    if (!enemy || !currentPoint) return;
    // With a threshold of 0.2, a distance of -0.15 counts as arrived, while exactly 0.2 does not.
    if (std::abs(GetDistance()) < enemy->Settings().NearWayPointPosition) NextPoint();
}

void EnemyWayPointHandler::NextPoint() {
    StartRoutine(AFK());
    for (const engine::Ref<EnemyWayPoint>& point : WayPoints) {
        // Takes the first set point that is not the current one; with one end unset, the current
        // point stays.
        if (point && point != currentPoint) {
            currentPoint = point;
            return;
        }
    }
}

engine::Routine EnemyWayPointHandler::AFK() {
    staying = true;
    // The pause falls to zero seconds when there is no enemy to read the settings from.
    co_await engine::WaitSeconds{enemy ? enemy->Settings().AFK_Time : 0.f};
    staying = false;
}
