/*
 * Exercises upgrade tracks and the handler that owns them: how a stored level turns into a price
 * and a value, and what a purchase does to the money, the save, the buttons, the listeners and the
 * bonuses of the running level. Most tests start from a written save and act on the handler's own
 * tracks; two build a loose Grade against the same handler to try other levels and prices. Money
 * is shared by all tracks, so a purchase on one can disable the button of another.
 */
#include "../core/CoreFixture.h"
#include "core/HapticManager.h"

namespace {

class GradeTest : public CoreFixture {
protected:
    // The start-up with stored track levels and money.
    void StartWith(const std::string& gradesLevel, int money) {
        // The record is written before Start, because the tracks take their levels from it. The
        // levels go in as raw JSON text such as [4,1,1], hence no quotes around them.
        WriteSave(R"({"money":)" + std::to_string(money) + R"(,"gradesLevel":)" + gradesLevel + "}");
        SetLevelCount(1);
        Start();
    }
};

TEST_F(GradeTest, StoredLevelsGivePricesAndValues) {
    const struct {
        int stored, level;
        // Stored levels below 1 are raised to 1, so 0 and -2 give the same row as 1. With default
        // data the price is 50 plus 10 for each level above the first: level 4 costs 50 + 3 * 10 =
        // 80.
        float price, value;
    } cases[] = {{4, 4, 80, 4}, {0, 1, 50, 1}, {1, 1, 50, 1}, {-2, 1, 50, 1}, {2, 2, 60, 2}};
    SetLevelCount(1);
    Start();
    for (const auto& c : cases) {
        SCOPED_TRACE(c.stored);
        UpgradeData data;
        Grade grade({}, data, c.stored, *grades);
        EXPECT_EQ(grade.Level(), c.level);
        EXPECT_FLOAT_EQ(grade.Cost(), c.price);
        EXPECT_FLOAT_EQ(grade.GetValue(), c.value);
        EXPECT_EQ(grade.GetGradedLevel(), c.level - 1);
    }
}

TEST_F(GradeTest, HandlerBuildsTheThreeTracksFromTheRecord) {
    StartWith("[3,1,2]", 0);
    ASSERT_EQ(grades->Grades().size(), 3u);
    EXPECT_EQ(grades->Grades()[0], grades->ZombieCount());
    EXPECT_EQ(grades->Grades()[1], grades->PlayerHP());
    EXPECT_EQ(grades->Grades()[2], grades->InCome());
    EXPECT_EQ(grades->ZombieCount()->Level(), 3);
    EXPECT_EQ(grades->InCome()->Level(), 2);
    EXPECT_EQ(grades->GetLevel(), 3);
    EXPECT_FLOAT_EQ(grades->GetMoney(), 2.f + 100.f);       // income value at level 2 + MoneyPerUnit
    EXPECT_FLOAT_EQ(grades->GetGradedDamage(), 1.f + 1.f);  // health value at level 1 + StartValue
}

TEST_F(GradeTest, APurchasePaysSavesAndDisablesWhatCanNoLongerBeAfforded) {
    // At level 4 the price is 80, so 100 leaves 20. The next price of 90 is then out of reach, and
    // so is the first health level at 50.
    StartWith("[4,1,1]", 100);
    Grade& track = *grades->ZombieCount();
    int upgrades = 0;
    track.onUpgrade.AddListener([&] { ++upgrades; });
    EXPECT_TRUE(track.ButtonEnabled());
    track.Upgrade();
    EXPECT_EQ(grades->Money(), 20);
    EXPECT_EQ(track.Level(), 5);
    EXPECT_FLOAT_EQ(track.Cost(), 90);
    EXPECT_FALSE(track.ButtonEnabled());
    EXPECT_FALSE(grades->PlayerHP()->ButtonEnabled());  // 50 > 20: every button refreshed
    EXPECT_EQ(upgrades, 1);
    // The comma closes the number in the pattern, so a balance of 200 would not match.
    EXPECT_NE(SaveText().find(R"("money":20,)"), std::string::npos);
    EXPECT_NE(SaveText().find(R"("gradesLevel":[5,1,1])"), std::string::npos);
    // The whole list is compared, so a second pulse for one purchase would fail too.
    EXPECT_EQ(engine::HapticsService::played(),
              std::vector<engine::HapticPattern>{engine::HapticPattern::MediumImpact});
}

TEST_F(GradeTest, PricesAreChargedRoundedHalfToEven) {
    // 52.5 and 53.5 lie halfway and go to the even neighbours 52 and 54; rounding halves up would
    // charge 53 for the first.
    const struct {
        float price;
        int charged;
    } cases[] = {{52.5f, 52}, {53.5f, 54}, {52.4f, 52}, {52.6f, 53}};
    StartWith("[1,1,1]", 1000);
    for (const auto& c : cases) {
        UpgradeData data;
        data.StartCost = c.price;
        Grade grade({}, data, 1, *grades);
        // Refilled on every pass, so each charge is measured from 1000 and not from what the last
        // case left.
        grades->SetMoney(1000);
        grade.Upgrade();
        EXPECT_EQ(grades->Money(), 1000 - c.charged) << c.price;
    }
}

TEST_F(GradeTest, TheButtonIsEnabledExactlyWhileTheMoneyCoversThePrice) {
    // Exactly the first price: equal money is enough, one less is not.
    StartWith("[1,1,1]", 50);
    EXPECT_TRUE(grades->ZombieCount()->ButtonEnabled());
    grades->SetMoney(49);
    EXPECT_FALSE(grades->ZombieCount()->ButtonEnabled());
    // SetMoney alone writes the save, without a purchase.
    EXPECT_NE(SaveText().find(R"("money":49,)"), std::string::npos);
}

TEST_F(GradeTest, HealthPurchaseRaisesTheLevelBonusAndLevelStartResetsAllBonuses) {
    StartWith("[1,1,1]", 500);
    // Set by hand to values other than zero, so that the reset in StartLevel shows.
    grades->OnLevelGrades.ZombieSpeed = 2;
    grades->OnLevelGrades.MaxZombieCount = 3;
    grades->PlayerHP()->Upgrade();
    EXPECT_FLOAT_EQ(grades->OnLevelGrades.PlayerHealth, 1.f);
    EXPECT_EQ(grades->PlayerHP()->Level(), 2);
    grades->StartLevel();
    EXPECT_FLOAT_EQ(grades->OnLevelGrades.PlayerHealth, 0.f);
    EXPECT_FLOAT_EQ(grades->OnLevelGrades.ZombieSpeed, 0.f);
    EXPECT_EQ(grades->OnLevelGrades.MaxZombieCount, 0);
}

TEST_F(GradeTest, UpgradeListenersOfADestroyedObjectAreNeverCalled) {
    StartWith("[1,1,1]", 500);
    engine::SceneObject& levelThing = scene.CreateObject("Horde");
    auto& owner = levelThing.AddComponent<HapticManager>();
    int calls = 0;
    grades->ZombieCount()->onUpgrade.AddListener(owner.handle(), [&] { ++calls; });
    grades->ZombieCount()->Upgrade();
    engine::Destroy(levelThing);
    // The money covers both purchases (50 + 60 of 500), so the count stays at 1 because the
    // listener went with its owner, not because the second purchase was refused.
    Frames(1);
    grades->ZombieCount()->Upgrade();
    EXPECT_EQ(calls, 1);
}

}  // namespace
