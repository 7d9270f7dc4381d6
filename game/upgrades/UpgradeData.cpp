/*
 * Registers the price and value curve of a track by field name for reflection.
 */
#include "upgrades/UpgradeData.h"

#include "engine/assets/Reflect.h"

ENGINE_STRUCT(UpgradeData) {
    t.Field("StartCost", &UpgradeData::StartCost);
    t.Field("CostDelta", &UpgradeData::CostDelta);
    t.Field("ValuePerLevel", &UpgradeData::ValuePerLevel);
    t.Field("StartValue", &UpgradeData::StartValue);
}
