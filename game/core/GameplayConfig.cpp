/*
 * Binds five text keys to the settings groups of GameplayConfig for the engine's reflection;
 * LadderSettings and XPMap bind their own fields separately.
 */
#include "core/GameplayConfig.h"

#include "engine/assets/Reflect.h"

ENGINE_ASSET(GameplayConfig, engine::Asset) {
    t.Field("ControllerSettings", &GameplayConfig::ControllerSettings);
    t.Field("ZombieSettings", &GameplayConfig::ZombieSettings);
    t.Field("EnemySettingsContainer", &GameplayConfig::EnemySettingsContainer);
    t.Field("LadderSettings", &GameplayConfig::LadderSettings);
    t.Field("XPMap", &GameplayConfig::XPMap);
}
