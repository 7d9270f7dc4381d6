/*
 * Registers the enemy and bullet tuning by field name and draws random speeds from it.
 */
#include "core/EnemySettingsContainer.h"

#include "engine/assets/Reflect.h"
#include "engine/core/Random.h"

float EnemySettingsContainer::GetRandomSpeed() const {
    // With the default range the result may be negative, which slows the enemy. Every call draws
    // anew, so a caller wanting one lasting value must keep it.
    return engine::Random::Global().Range(AddFloorRandomSpeed.x, AddFloorRandomSpeed.y);
}

ENGINE_STRUCT(EnemySettingsContainer) {
    t.Field("defaultStats", &EnemySettingsContainer::defaultStats);
    t.Field("LadderSpeed", &EnemySettingsContainer::LadderSpeed);
    t.Field("NearWayPointPosition", &EnemySettingsContainer::NearWayPointPosition);
    t.Field("AddFloorRandomSpeed", &EnemySettingsContainer::AddFloorRandomSpeed);
    t.Field("AFK_Time", &EnemySettingsContainer::AFK_Time);
    t.Field("BulletSpeed", &EnemySettingsContainer::BulletSpeed);
    t.Field("BulletAdditionalRotation", &EnemySettingsContainer::BulletAdditionalRotation);
}
