/*
 * Owns the three tracks and routes money changes between them, the player record and the UI. Init
 * takes the buttons from the grade screen and the levels from the record, then builds the tracks.
 * Purchases come back through SetMoney, which stores and saves before it refreshes the money bar
 * and the buttons. Until Init has run, grades_ is empty, and the methods that need all the tracks
 * test for that.
 */
#include "upgrades/GradeHandler.h"

#include "core/GameCore.h"
#include "core/GameData.h"
#include "core/SceneSingleton.h"
#include "engine/assets/Reflect.h"
#include "ui/GameUI.h"
#include "ui/UIGradeButton.h"
#include "ui/UIGradeScreen.h"
#include "ui/UIResourceBar.h"
#include "upgrades/HPGrade.h"
#include "upgrades/InComeGrade.h"
#include "upgrades/UpgradeDataSO.h"
#include "util/SaturatingMath.h"

namespace {
SceneSingleton<GradeHandler> instance;
}

GradeHandler* GradeHandler::Instance() { return instance.Get(); }

void GradeHandler::Awake() { instance.Set(this); }

void GradeHandler::Init() {
    instance.Set(this);
    // These stay empty when there is no UI or grade screen, and the tracks are then built without
    // buttons.
    engine::Ref<UIGradeButton> zombieCountButton, damageButton, inComeButton;
    if (GameUI* ui = GameUI::Instance()) {
        gradeScreen = ui->GradeScreen;
        if (UIGradeScreen* screen = gradeScreen.get()) {
            zombieCountButton = screen->ZombieCountButton();
            damageButton = screen->DamageButton();
            inComeButton = screen->InComeButton();
        }
    }
    const UpgradeDataSO& data = GameCore::UpgradeData();
    const GameData* record = GameData::Instance();
    // With no record the tracks start from a default UserData.
    const UserData stored = record ? record->userData : UserData{};
    zombieCount_ = std::make_unique<Grade>(zombieCountButton, data.MaxZombieGrade,
                                           stored.GradeLevel(LoadData::LenghtGrade), *this);
    // The health track uses the button, curve and stored level that are named after damage.
    playerHP_ = std::make_unique<HPGrade>(damageButton, data.DamageData, stored.GradeLevel(LoadData::Damage), *this);
    inCome_ = std::make_unique<InComeGrade>(inComeButton, data.IncomeData, stored.GradeLevel(LoadData::Income), *this);
    // Filled only after all three tracks exist, since a non-empty list is what allows TrackLevels
    // to dereference them.
    grades_ = {zombieCount_.get(), playerHP_.get(), inCome_.get()};
    UpdateMoneyCount();
}

int GradeHandler::Money() const {
    const GameData* record = GameData::Instance();
    return record ? record->userData.money : 0;
}

void GradeHandler::SetMoney(int value) {
    if (GameData* record = GameData::Instance()) {
        record->userData.money = value;
        // A purchase raises its track before it charges: the same save carries both, so a crash
        // between the charge and SaveData never keeps the charge without the upgrade.
        if (!grades_.empty()) record->userData.gradesLevel = TrackLevels();
        record->SaveUserData();
    }
    // Comes after the record is written, because the bar and the buttons read the balance back
    // through Money().
    UpdateMoneyCount();
}

void GradeHandler::UpdateMoneyCount() {
    if (GameUI* ui = GameUI::Instance())
        if (UIResourceBar* bar = ui->MoneyBar.get()) bar->UpdateAmount(Money());
    for (Grade* grade : grades_) grade->MoneyCountUpdate();
}

void GradeHandler::SaveData() {
    GameData* record = GameData::Instance();
    // Without tracks there are no levels to store, so the saved ones are left untouched.
    if (!record || grades_.empty()) return;
    record->userData.gradesLevel = TrackLevels();
    record->SaveUserData();
}

std::array<int, 3> GradeHandler::TrackLevels() const {
    return {zombieCount_->Level(), playerHP_->Level(), inCome_->Level()};
}

void GradeHandler::StartLevel() { OnLevelGrades = ::OnLevelGrades{}; }

int GradeHandler::GetLevel() const {
    if (grades_.empty()) return 0;
    // Each track starts at level 1, so 3 is taken off: levels 4, 2 and 1 make 4 purchases. The sum
    // is done in double to avoid int overflow.
    return SaturatingMath::ToInt(static_cast<double>(zombieCount_->Level()) + playerHP_->Level() + inCome_->Level() -
                                 3);
}

float GradeHandler::GetMoney() const {
    // Before Init only the base money counts. An income value of 5 on a base of 100 gives 105.
    return (inCome_ ? inCome_->GetValue() : 0.f) + static_cast<float>(GameCore::UpgradeData().MoneyPerUnit);
}

float GradeHandler::GetGradedDamage() const {
    const float startValue = static_cast<float>(GameCore::UpgradeData().DamageData.StartValue);
    // The start value is added here unscaled, besides its role as a level offset in GetValue: a
    // value of 1 per level and a start value of 1 give 3 + 1 = 4 at level 3.
    return (playerHP_ ? playerHP_->GetValue() : 0.f) + startValue;
}

ENGINE_COMPONENT(GradeHandler, engine::Component) {}
