/*
 * Runs one upgrade track from click to save. A click goes to Upgrade, which raises the level,
 * charges the money through the GradeHandler, raises the price and then notifies the button, the
 * listeners and the player's look. SetCost and SetLevel keep the button's text in step with the
 * fields, and a track without a button still works.
 */
#include "upgrades/Grade.h"

#include <cmath>

#include "audio/GameAudio.h"
#include "characters/PlayerUpGradeMesh.h"
#include "core/HapticManager.h"
#include "ui/UIGradeButton.h"
#include "upgrades/GradeHandler.h"
#include "upgrades/UpgradeData.h"
#include "util/SaturatingMath.h"

Grade::Grade(engine::Ref<UIGradeButton> gradeButton, const UpgradeData& upgradeData, int level,
             GradeHandler& gradeHandler)
    : gradeButton_(gradeButton), gradeHandler_(gradeHandler), upgradeData_(upgradeData) {
    // The level and price must start from the first step, because LoadLevel adds only the
    // difference to them.
    SetLevel(1);
    SetCost(upgradeData.StartCost);
    costDelta_ = upgradeData.CostDelta;
    startValue_ = upgradeData.StartValue;
    if (UIGradeButton* button = gradeButton_.get(); button && button->Button()) {
        // Through the virtual slot, so a subclass's purchase runs.
        clickListener_ = button->Button()->onClick.AddListener(gradeHandler.handle(), [this] {
            Upgrade();
            UIGradeButton* clicked = gradeButton_.get();
            if (auto* burst = clicked ? clicked->DOClickHandlerAnimation.get() : nullptr) {
                burst->object().SetActive(true);
                burst->PlayAnim();
            }
        });
    }
    // This judges the start price. GradeHandler::Init refreshes the button again once the stored
    // level has raised the price.
    MoneyCountUpdate();
    LoadLevel(level);
}

Grade::~Grade() {
    // The click listener captures this, so it must not outlive the track.
    if (UIGradeButton* button = gradeButton_.get(); button && button->Button() && clickListener_ != 0)
        button->Button()->onClick.RemoveListener(clickListener_);
}

float Grade::GetValue() const {
    // Summed as double so that a huge level cannot overflow int. With value 2 per level and start
    // value 1, level 3 gives 6.
    return upgradeData_.ValuePerLevel * static_cast<float>(static_cast<double>(level_) + startValue_ - 1);
}

void Grade::LoadLevel(int level) {
    if (level <= level_) return;
    // One price step per level gained: from level 1 at 50 with a step of 10, loading level 4 gives
    // 80.
    SetCost(cost_ + costDelta_ * static_cast<float>(level - level_));
    SetLevel(level);
}

void Grade::Upgrade() {
    SetLevel(SaturatingMath::Add(level_, 1));
    // The price is charged rounded, halves to the even neighbour (the default rounding mode).
    gradeHandler_.SetMoney(
        SaturatingMath::Subtract(gradeHandler_.Money(), SaturatingMath::ToInt(std::nearbyint(cost_))));
    // Raised only after the charge, so the buyer pays the old price.
    SetCost(cost_ + costDelta_);
    GameAudio::PlayFlat(SFXType::Purchase);
    GameAudio::PlayFlat(SFXType::Upgrade);
    OnClickUpdate();
}

void Grade::MoneyCountUpdate() {
    buttonEnabled_ = cost_ <= static_cast<float>(gradeHandler_.Money());
    if (UIGradeButton* button = gradeButton_.get()) button->SetEnabled(buttonEnabled_);
}

void Grade::SetCost(float cost) {
    cost_ = cost;
    if (UIGradeButton* button = gradeButton_.get()) button->UpdateCost(cost_);
}

void Grade::SetLevel(int level) {
    level_ = level;
    if (UIGradeButton* button = gradeButton_.get()) button->UpdateLevel(level_);
}

void Grade::OnClickUpdate() {
    // SetMoney checked the button against the old price; this check uses the next one.
    MoneyCountUpdate();
    gradeHandler_.SaveData();
    HapticManager::HapticMedium();
    if (UIGradeButton* button = gradeButton_.get()) button->UpgradeAnim();
    onUpgrade.Invoke();
    if (PlayerUpGradeMesh* look = PlayerUpGradeMesh::Instance()) look->LevelUp();
}
