/*
 * Registers the asset's track curves, base kill money and per-card boosts by field name for
 * reflection.
 */
#include "upgrades/UpgradeDataSO.h"

#include "engine/assets/Reflect.h"

ENGINE_ASSET(UpgradeDataSO, engine::Asset) {
    t.Field("MaxZombieGrade", &UpgradeDataSO::MaxZombieGrade);
    t.Field("DamageData", &UpgradeDataSO::DamageData);
    t.Field("IncomeData", &UpgradeDataSO::IncomeData);
    t.Field("MoneyPerUnit", &UpgradeDataSO::MoneyPerUnit);
    t.Field("GradesValuesDelta", &UpgradeDataSO::GradesValuesDelta);
}
