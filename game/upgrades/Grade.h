#pragma once
#include "engine/core/Event.h"
#include "engine/scene/Ref.h"

class GradeHandler;
class UIGradeButton;
struct UpgradeData;

// One permanent upgrade track: a level (1 for a track never bought), a price that grows by a
// fixed step with each purchase and a value that grows linearly with the level. Its button on
// the grade screen shows the level and price and is usable only while the money covers it.
class Grade {
public:
    // Starts at level 1 and the start price, wires the button's click to Upgrade(), then
    // raises the track to the stored level.
    Grade(engine::Ref<UIGradeButton> gradeButton, const UpgradeData& upgradeData, int level,
          GradeHandler& gradeHandler);
    virtual ~Grade();
    Grade(const Grade&) = delete;
    Grade& operator=(const Grade&) = delete;

    UIGradeButton* GradeButton() const { return gradeButton_.get(); }
    float Cost() const { return cost_; }
    float CostDelta() const { return costDelta_; }
    int Level() const { return level_; }
    int StartValue() const { return startValue_; }
    const UpgradeData& upgradeData() const { return upgradeData_; }

    // ValuePerLevel x (Level + StartValue - 1).
    float GetValue() const;
    // The number of purchases made.
    int GetGradedLevel() const { return level_ - 1; }
    // Raises the track to level (price included); a level at or below the current one does nothing.
    virtual void LoadLevel(int level);
    // One purchase: level up, pay the rounded price, raise the price, save and notify.
    virtual void Upgrade();
    // Enables the button exactly when the price is at most the current money.
    void MoneyCountUpdate();
    // Whether the last MoneyCountUpdate found the price affordable (the button's state).
    bool ButtonEnabled() const { return buttonEnabled_; }

    // Fired after each purchase. Listeners added with an owner handle are dropped once their
    // owner is destroyed, so a discarded level is never called.
    engine::Event<> onUpgrade;

protected:
    void SetCost(float cost);
    void SetLevel(int level);
    GradeHandler& gradeHandler() const { return gradeHandler_; }

private:
    void OnClickUpdate();

    engine::Ref<UIGradeButton> gradeButton_;
    int clickListener_ = 0;  // this track's listener on the button's click, 0 when none
    float cost_ = 0;
    float costDelta_ = 0;
    int level_ = 1;
    int startValue_ = 0;
    GradeHandler& gradeHandler_;
    const UpgradeData& upgradeData_;
    bool buttonEnabled_ = false;
};
