/*
 * Checks start-up with the shipped assets, the defaults of the configuration containers in code,
 * and the debug configuration's resets. The first test loads the real template, while the defaults
 * are read from freshly made objects with no asset involved, so tuning the shipped files leaves
 * them alone. The last one separates three stores: the save file, the stored settings and the
 * record in memory.
 */
#include "CoreFixture.h"
#include "core/ZelkoConfiguration.h"
#include "engine/assets/Assets.h"
#include "engine/physics/PhysicsSettings.h"
#include "engine/scene/Time.h"

namespace {

using StartupTest = CoreFixture;

// The shipped start-up template and configuration: they load, and the start-up order holds
// (frame rate fixed, the record written before the game core starts its first level).
TEST_F(StartupTest, TheShippedStartupTemplateStartsTheGame) {
    engine::Assets::SetRoot(HORDE_ASSETS_DIR);
    // Drops what was cached under the former root, so the lookups below read the shipped files.
    engine::Assets::Clear();
    ASSERT_NE(engine::PhysicsSettings::LoadDefault(), nullptr);
    auto* startup = engine::Assets::Get<engine::Template>("templates/startup.json");
    ASSERT_NE(startup, nullptr) << ::testing::PrintToString(log.lines());
    ASSERT_NE(engine::Instantiate(*startup), nullptr) << ::testing::PrintToString(log.lines());
    EXPECT_EQ(engine::Time::targetFrameRate(), 60);
    EXPECT_EQ(engine::Time::vSyncCount(), -1);
    ASSERT_NE(GameCore::Instance(), nullptr);
    ASSERT_NE(GradeHandler::Instance(), nullptr);
    EXPECT_EQ(GradeHandler::Instance()->Grades().size(), 3u);
    // The first level has started: its attempt is counted in the record.
    std::string started = kDefaultRecord;
    // Eleven is the length of "attempt":0 with its quotes, so just that pair is swapped and the
    // rest must match the default record.
    started.replace(started.find("\"attempt\":0"), 11, "\"attempt\":1");
    EXPECT_EQ(SaveText(), started);
    EXPECT_GT(GameCore::ControllerSettings().defaultStats.MaxHP, 1.f);  // tuned, not the defaults
}

TEST(GameplayDefaults, ContainersStartWithTheirDocumentedDefaults) {
    RuntimeFixture runtime;
    const GameplayConfig c;
    EXPECT_EQ(c.ControllerSettings.defaultStats.Speed, 6.f);
    EXPECT_EQ(c.ControllerSettings.JoyStickThresholdHorizontal, 0.15f);
    EXPECT_EQ(c.ControllerSettings.LadderJoyStickThresholdHorizontal, 0.6f);
    EXPECT_EQ(c.ControllerSettings.AttackRange, 1.5f);
    EXPECT_EQ(c.ZombieSettings.NearToPlayer, 1.3f);
    EXPECT_EQ(c.EnemySettingsContainer.AddFloorRandomSpeed, glm::vec2(-1.f, 1.f));
    EXPECT_EQ(c.LadderSettings.EnteringDelta, 0.0001f);
    EXPECT_EQ(c.LadderSettings.DistanceHorizontalToLeave, 0.5f);
    EXPECT_TRUE(c.XPMap.xPMap.Map.empty());
    const UpgradeDataSO u;
    EXPECT_EQ(u.MoneyPerUnit, 100);
    EXPECT_EQ(u.IncomeData.StartCost, 50.f);
    // The speed is random, so one draw proves little; 200 draws must all stay within the -1 to 1
    // range checked above.
    for (int i = 0; i < 200; ++i) {
        const float s = c.EnemySettingsContainer.GetRandomSpeed();
        EXPECT_GE(s, -1.f);
        EXPECT_LE(s, 1.f);
    }
}

TEST_F(StartupTest, DebugConfigurationResetsTheFileAndSetsTheMoney) {
    SetLevelCount(1);
    Start();
    engine::StoredSettings::SetInt("x", 1);
    data->SetMoney(500);
    ZelkoConfiguration debug;
    debug.userDataSettingsDirty = true;
    // Validation consumes the dirty flag, so one request is handled once.
    debug.OnValidate();
    EXPECT_FALSE(debug.userDataSettingsDirty);
    debug.ClearUserData();
    EXPECT_EQ(SaveText(), kDefaultRecord);
    EXPECT_FALSE(engine::StoredSettings::HasKey("x"));
    EXPECT_EQ(data->Money(), 500);  // the record in memory stays
    // Goes through to the file, unlike the reset above, which left the 500 in memory.
    debug.SetMoneyResource(42);
    EXPECT_NE(SaveText().find(R"("money":42,)"), std::string::npos);
}

}  // namespace
