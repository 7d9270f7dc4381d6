/*
 * Registers the base character statistics by name for the settings that contain them.
 */
#include "core/DefaultStats.h"

#include "engine/assets/Reflect.h"

ENGINE_STRUCT(DefaultStats) {
    t.Field("MaxHP", &DefaultStats::MaxHP);
    t.Field("Damage", &DefaultStats::Damage);
    t.Field("Speed", &DefaultStats::Speed);
    t.Field("delayBetweenAttacks", &DefaultStats::delayBetweenAttacks);
}
