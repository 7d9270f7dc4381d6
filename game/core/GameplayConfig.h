#pragma once
#include "core/ControllerSettingsContainer.h"
#include "core/EnemySettingsContainer.h"
#include "core/LadderSettingsContainer.h"
#include "core/XPMapContainer.h"
#include "core/ZombieSettingsContainter.h"
#include "engine/assets/Asset.h"

// Every tuning value of movement, ladders, zombies, enemies, bullets and experience; read only,
// through GameCore's accessors, at the moment of use.
class GameplayConfig : public engine::Asset {
public:
    ::ControllerSettingsContainer ControllerSettings;
    ::ZombieSettingsContainter ZombieSettings;
    ::EnemySettingsContainer EnemySettingsContainer;
    ::LadderSettingsContainer LadderSettings;
    ::XPMapContainer XPMap;
};
