/*
 * Tests how GameCore chooses, builds and replaces levels, and what it leaves in the save, the
 * analytics file and the haptics record along the way. A test prepares templates and a save, and
 * Start then builds the first level. From there it drives the cycle by hand: StartLevel, a frame
 * to end the load, LevelWin or LevelLose, then NextLevel or RestartLevel. That frame matters,
 * because a load requested while another is in progress is ignored.
 */
#include "CoreFixture.h"

namespace {

using GameCoreTest = CoreFixture;

TEST(GameCoreGetFull, WrapsLevelNumbersOverTheTemplates) {
    // Expected values follow ((level - 1) mod count) + 1: level 12 of 5 gives 11 mod 5 = 1, so
    // template 2. The largest int with 12 templates gives 2147483646 mod 12 = 6, so template 7.
    const struct {
        int level, count, expected;
    } cases[] = {{1, 5, 1}, {5, 5, 5}, {6, 5, 1}, {10, 5, 5}, {11, 5, 1}, {12, 5, 2}, {3, 1, 1}, {2147483647, 12, 7}};
    for (const auto& c : cases) EXPECT_EQ(GameCore::GetFull(c.level, c.count), c.expected) << c.level;
}

TEST_F(GameCoreTest, StoredLevelNumbersBuildTheirTemplates) {
    // Stored numbers below 1 must build the first level; those above the count wrap round.
    const struct {
        int stored;
        const char* built;
    } cases[] = {{-3, "Level1"}, {0, "Level1"},  {1, "Level1"}, {5, "Level5"},
                 {6, "Level1"},  {10, "Level5"}, {12, "Level2"}};
    SetLevelCount(5);
    Start();
    for (const auto& c : cases) {
        data->SetLevel(c.stored);
        Frames(1);  // the previous load ends one frame after its level was built
        // NextLevel builds whatever number is stored and does not advance it; in play, LevelWin
        // has already done that.
        core->NextLevel();
        EXPECT_EQ(BuiltLevel(), c.built) << c.stored;
    }
}

TEST_F(GameCoreTest, FreshStartBuildsLevelOneAtTheOriginAndCountsTheFirstAttempt) {
    SetLevelCount(5);
    // A position other than zero in the template, so that the level ending up at the origin shows
    // GameCore placed it there.
    templates[0]->root["position"] = {4, 5, 6};
    Start();
    EXPECT_EQ(BuiltLevel(), "Level1");
    EXPECT_EQ(core->levelRoot()->position(), glm::vec3(0.f));
    EXPECT_TRUE(core->isLevelLoading());
    core->StartLevel();  // the level's initialisation ends with this
    Frames(1);
    EXPECT_FALSE(core->isLevelLoading());
    // The event carries the count from before the increase: the first start reports attempt 0 and
    // stores 1.
    EXPECT_EQ(data->Attempt(), 1);
    EXPECT_NE(SaveText().find(R"("attempt":1,)"), std::string::npos);
    const auto lines = AnalyticsLines();
    ASSERT_EQ(lines.size(), 2u);
    EXPECT_EQ(lines[0], R"({"kind":"analytics","name":"level_started_1_attempt_0","value":0})");
    EXPECT_EQ(lines[1], R"({"kind":"level_call","call":"started","level":1})");
}

TEST_F(GameCoreTest, WinAdvancesTheStoredLevelAndLossRebuildsTheSame) {
    SetLevelCount(5);
    WriteSave(R"({"level":4,"attempt":3})");
    Start();
    core->StartLevel();
    Frames(1);
    core->LevelWin();
    // The new number is stored and written to disk by the win itself, before NextLevel is called,
    // so quitting in between does not lose it.
    EXPECT_EQ(data->Level(), 5);
    EXPECT_NE(SaveText().find(R"("level":5,)"), std::string::npos);
    engine::SceneObject* won = core->levelRoot();
    core->NextLevel();
    EXPECT_TRUE(won->destroyed());
    EXPECT_EQ(BuiltLevel(), "Level5");
    core->StartLevel();
    Frames(1);
    core->LevelLose();
    core->RestartLevel();
    EXPECT_EQ(BuiltLevel(), "Level5");
    core->StartLevel();
    // Three starts raise the stored 3 to 6, and neither the win nor the loss resets it. The events
    // below show 3, 4 and 5, the values before each increase.
    EXPECT_EQ(data->Attempt(), 6);
    using P = engine::HapticPattern;
    EXPECT_EQ(engine::HapticsService::played(), (std::vector<P>{P::Success, P::Success, P::Failure, P::Success}));
    const auto lines = AnalyticsLines();
    std::vector<std::string> names;
    // The file also holds level_call lines; only those of the analytics kind carry the names
    // compared here.
    for (const auto& line : lines)
        if (line.find("\"analytics\"") != std::string::npos)
            names.push_back(engine::json::parse(line)["name"].get<std::string>());
    EXPECT_EQ(names,
              (std::vector<std::string>{"level_started_4_attempt_3", "level_completed", "level_started_5_attempt_4",
                                        "level_failed", "level_started_5_attempt_5"}));
}

TEST_F(GameCoreTest, DebugLevelBuildsItsTemplateButEventsCarryTheStoredNumber) {
    SetLevelCount(5);
    WriteSave(R"({"level":2})");
    // Set through configure because the first level is built while the components wake; after
    // Start it would be too late for that build.
    Start([&] {
        core->DebugLevel = true;
        core->debugLevelNumber = 3;
    });
    EXPECT_EQ(BuiltLevel(), "Level3");
    core->StartLevel();
    EXPECT_EQ(AnalyticsLines().at(0), R"({"kind":"analytics","name":"level_started_2_attempt_0","value":0})");
}

TEST_F(GameCoreTest, ALoadRequestWhileLoadingIsIgnored) {
    SetLevelCount(5);
    Start();
    const size_t roots = scene.roots().size();
    core->LoadLevel();
    EXPECT_EQ(scene.roots().size(), roots);
    Frames(1);
    core->LoadLevel();
    // LoadLevel adds a level without removing the current one, unlike NextLevel, so an accepted
    // request shows up as exactly one more root.
    EXPECT_EQ(scene.roots().size(), roots + 1);
}

TEST_F(GameCoreTest, CheatsStepTheLevelNeverBelowOneAndGammaStaysInRange) {
    SetLevelCount(5);
    Start();
    Frames(1);
    core->CheatPreviousLevel();
    EXPECT_EQ(data->Level(), 1);
    EXPECT_EQ(BuiltLevel(), "Level1");
    // Stepping back at level 1 still rebuilds the level, so that load has to end before the next
    // cheat can take effect.
    Frames(1);
    core->CheatNextLevel();
    EXPECT_EQ(data->Level(), 2);
    EXPECT_EQ(BuiltLevel(), "Level2");

    std::vector<int> gamma;
    // Gamma starts at 1 and stays within 1 to 3: stepping up gives 2, 3, 3 and stepping down 2, 1,
    // 1.
    for (int i = 0; i < 3; ++i) gamma.push_back(core->CheatNextGamma());
    for (int i = 0; i < 3; ++i) gamma.push_back(core->CheatPreviousGamma());
    EXPECT_EQ(gamma, (std::vector<int>{2, 3, 3, 2, 1, 1}));
}

TEST_F(GameCoreTest, AnEmptyLevelListIsReportedAndBuildsNothing) {
    SetLevelCount(0);
    Start();
    EXPECT_EQ(core->levelRoot(), nullptr);
    // The loading flag must not stay set when nothing was built, or later load requests would be
    // ignored.
    EXPECT_FALSE(core->isLevelLoading());
    EXPECT_TRUE(log.Contains("the level list is empty"));
}

TEST_F(GameCoreTest, InstancesAreFoundInTheSceneAndReplacedWhenDestroyed) {
    // Start is not called in this test, so the scene holds no start-up components yet.
    EXPECT_EQ(GameData::Instance(), nullptr);
    EXPECT_FLOAT_EQ(GameCore::ControllerSettings().AttackRange, 1.5f);  // no GameCore: the defaults
    engine::SceneObject& first = scene.CreateObject("First");
    engine::SceneObject& second = scene.CreateObject("Second");
    auto& a = first.AddComponent<GameData>();
    auto& b = second.AddComponent<GameData>();
    EXPECT_EQ(GameData::Instance(), &b);  // the latest enabled registered itself
    engine::Destroy(second);
    EXPECT_EQ(GameData::Instance(), &a);  // found by searching the scene
}

TEST_F(GameCoreTest, AccessorsReadTheAuthoredAssetsThroughTheSceneInstance) {
    SetLevelCount(1);
    // Start hands these assets to GameCore by pointer, so reading the same values back shows that
    // the accessors use the assigned assets.
    config.ZombieSettings.NearToPlayer = 2.5f;
    upgrades.MoneyPerUnit = 7;
    Start();
    EXPECT_EQ(GameCore::Instance(), core);
    EXPECT_FLOAT_EQ(GameCore::ZombieSettings().NearToPlayer, 2.5f);
    EXPECT_EQ(GameCore::UpgradeData().MoneyPerUnit, 7);
    EXPECT_EQ(GameCore::GradeHandler(), grades);
    EXPECT_EQ(GameData::Instance(), data);
    EXPECT_EQ(GradeHandler::Instance(), grades);
}

}  // namespace
