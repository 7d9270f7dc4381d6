/*
 * Binds the tuning fields to reflection names; the strings are separate from the members, so
 * renaming one leaves the other unchanged.
 */
#include "core/ZombieSettingsContainter.h"

#include "engine/assets/Reflect.h"

ENGINE_STRUCT(ZombieSettingsContainter) {
    t.Field("defaultStats", &ZombieSettingsContainter::defaultStats);
    t.Field("SpeedToEnemy", &ZombieSettingsContainter::SpeedToEnemy);
    t.Field("LadderSpeed", &ZombieSettingsContainter::LadderSpeed);
    t.Field("NearToPlayer", &ZombieSettingsContainter::NearToPlayer);
}
