#pragma once
#include "ui/UICardInformationContainer.h"
#include "ui/UIInGameGrades.h"

// A card that carries one stat of OnLevelGrades; kinds with an immediate effect add it.
template <auto Stat>
class UIStatCard : public UIInGameGrades {
public:
    void InitStats(const ::OnLevelGrades& container) override {
        UIInGameGrades::InitStats(container);
        valueContainer.*Stat = container.*Stat;
        if (::UICardInformationContainer* info = UICardInformationContainer.get())
            info->ShowValue(static_cast<float>(valueContainer.*Stat));
    }

protected:
    void ClickCalculations() override {
        if (::OnLevelGrades* bonuses = OnLevelGrades()) bonuses->*Stat += valueContainer.*Stat;
        ApplyNow();
    }
    virtual void ApplyNow() {}
};

class UIBigZombieChangeCard : public UIStatCard<&OnLevelGrades::BigZombieChanse> {};
class UIPlayerDamageCard : public UIStatCard<&OnLevelGrades::PlayerAttack> {};
class UIPlayerSpeedCard : public UIStatCard<&OnLevelGrades::PlayerSpeed> {};
class UIZombieDamageCard : public UIStatCard<&OnLevelGrades::ZombieAttack> {};
class UIZombieSpeedCard : public UIStatCard<&OnLevelGrades::ZombieSpeed> {};

// The horde limit is recounted at once.
class UIMaxZombieCountCard : public UIStatCard<&OnLevelGrades::MaxZombieCount> {
protected:
    void ApplyNow() override;
};

// The player gains the boost as health at once.
class UIPlayerHealthCard : public UIStatCard<&OnLevelGrades::PlayerHealth> {
protected:
    void ApplyNow() override;
};

// Every zombie alive gains the boost as health at once.
class UIZombieHealthCard : public UIStatCard<&OnLevelGrades::ZombieHealth> {
protected:
    void ApplyNow() override;
};
