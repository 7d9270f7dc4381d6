#pragma once
#include "engine/assets/Asset.h"
#include "upgrades/OnLevelGrades.h"
#include "upgrades/UpgradeData.h"

// The authored data of the three permanent tracks and of the in-level cards.
class UpgradeDataSO : public engine::Asset {
public:
    UpgradeData MaxZombieGrade;       // horde size
    UpgradeData DamageData;           // health (the PlayerHP track)
    UpgradeData IncomeData;           // income per kill
    int MoneyPerUnit = 100;           // base money for every enemy killed
    OnLevelGrades GradesValuesDelta;  // what one pick of each card adds
};
