#pragma once
#include <array>
#include <memory>
#include <vector>

#include "engine/scene/Component.h"
#include "engine/scene/Ref.h"
#include "upgrades/Grade.h"
#include "upgrades/OnLevelGrades.h"

class UIGradeScreen;

// The three permanent upgrade tracks, the money balance (kept in the player record) and the
// bonuses of the running level. Lives on the start-up object for the whole game.
class GradeHandler : public engine::Component {
public:
    engine::Ref<UIGradeScreen> gradeScreen;
    ::OnLevelGrades OnLevelGrades;

    // The cached instance, or the first active GradeHandler of the scene.
    static GradeHandler* Instance();

    Grade* ZombieCount() const { return zombieCount_.get(); }
    Grade* PlayerHP() const { return playerHP_.get(); }
    Grade* InCome() const { return inCome_.get(); }
    // ZombieCount, PlayerHP, InCome; empty before Init.
    const std::vector<Grade*>& Grades() const { return grades_; }

    // Builds the tracks from the stored levels and the upgrade data; once, at game start.
    void Init();
    int Money() const;
    // Stores and saves the money, then refreshes the money bar and every track's button.
    void SetMoney(int value);
    void UpdateMoneyCount();
    // Saves the three track levels into the record.
    void SaveData();
    // A fresh, all-zero set of in-level bonuses.
    void StartLevel();
    // Purchases made on all tracks together.
    int GetLevel() const;
    float GetMoney() const;
    float GetGradedDamage() const;

protected:
    void Awake() override;

private:
    std::array<int, 3> TrackLevels() const;  // in the record's order; only once the tracks exist

    std::unique_ptr<Grade> zombieCount_;
    std::unique_ptr<Grade> playerHP_;
    std::unique_ptr<Grade> inCome_;
    std::vector<Grade*> grades_;
};
