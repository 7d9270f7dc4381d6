/*
 * Applies one level's value to the running level's health bonus and to the horde, then runs the
 * ordinary purchase.
 */
#include "upgrades/HPGrade.h"

#include "horde/ZombieHandler.h"
#include "upgrades/GradeHandler.h"
#include "upgrades/UpgradeData.h"

void HPGrade::Upgrade() {
    const float gained = upgradeData().ValuePerLevel;
    gradeHandler().OnLevelGrades.PlayerHealth += gained;
    if (ZombieHandler* horde = ZombieHandler::Instance()) horde->AddHP(gained);
    Grade::Upgrade();
}
