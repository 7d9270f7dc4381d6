/*
 * Registers the boosts by name for reflection, which also serves the place where this struct is
 * nested in UpgradeDataSO as the per-card amounts.
 */
#include "upgrades/OnLevelGrades.h"

#include "engine/assets/Reflect.h"

ENGINE_STRUCT(OnLevelGrades) {
    t.Field("PlayerAttack", &OnLevelGrades::PlayerAttack);
    t.Field("ZombieAttack", &OnLevelGrades::ZombieAttack);
    t.Field("PlayerHealth", &OnLevelGrades::PlayerHealth);
    t.Field("ZombieHealth", &OnLevelGrades::ZombieHealth);
    t.Field("PlayerSpeed", &OnLevelGrades::PlayerSpeed);
    t.Field("ZombieSpeed", &OnLevelGrades::ZombieSpeed);
    t.Field("MaxZombieCount", &OnLevelGrades::MaxZombieCount);
    t.Field("BigZombieChanse", &OnLevelGrades::BigZombieChanse);
}
