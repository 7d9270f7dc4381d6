/*
 * Drives a small hand-built level through starting, pausing, winning and losing, and through its
 * searches for enemies and nearest objects. Enemies and other parts that the level should collect
 * are added under its root first; Start then adds a ground floor and calls Initialize. Tests that
 * need no running level skip Start and set the level's state directly. The exit and trader
 * triggers are driven by calling their handlers, without waiting for a physics contact.
 */
#include <gtest/gtest.h>

#include "WorldTestUtil.h"
#include "characters/Player.h"
#include "enemies/Enemy.h"
#include "engine/core/Log.h"
#include "engine/physics/BoxCollider.h"
#include "ui/GameUI.h"
#include "ui/UIGradeScreen.h"
#include "game/world/ExitTrigger.h"
#include "game/world/Ladder.h"
#include "game/world/LadderBottomBorder.h"
#include "game/world/LadderTopBorder.h"
#include "game/world/LadderTrigger.h"
#include "game/world/TraiderTrigger.h"
#include "game/world/XPHandler.h"

namespace {

struct LevelTest : ::testing::Test, SceneFixture {
    // Declared before the builder, so it also captures what is logged while the level is being
    // built.
    engine::LogCapture log;  // the bare level has no horde, camera or camera handler
    LevelBuilder build{scene};
    Level& level = build.level;

    // Call this before Start if Initialize is to collect the enemy. A dead one only has its state
    // set: EnemyDeath is not called, so it brings neither experience nor a win.
    Enemy& AddEnemy(const glm::vec3& position, bool dead = false) {
        engine::SceneObject& o = scene.CreateObject("Enemy", &build.root);
        o.SetPosition(position);
        Enemy& enemy = o.AddComponent<Enemy>();
        if (dead) enemy.CharacterMovingState = CharacterMovingState::Dead;
        return enemy;
    }
    // Supplies the floor without which Initialize refuses to start the level.
    void Start() {
        build.AddFloor(0.f);
        level.Initialize();
    }
};

TEST_F(LevelTest, InitializeCollectsTheLevelAndStartsIt) {
    // Created before the floor at height 0 that Start adds, yet it becomes number 2, so numbers do
    // not follow the order of creation.
    Floor& upper = build.AddFloor(4.f);
    Enemy& enemy = AddEnemy({3.f, 0.f, 0.f});
    Start();
    EXPECT_EQ(Level::Instance(), &level);
    EXPECT_TRUE(level.LevelStarted());
    ASSERT_EQ(level.enemies.size(), 1u);
    EXPECT_EQ(level.enemies[0].get(), &enemy);
    ASSERT_EQ(level.Floors.size(), 2u);
    EXPECT_EQ(upper.FloorNumber, 2);
    // The missing horde is logged, but it does not keep the level from starting.
    EXPECT_TRUE(log.Contains("ZombieHandler"));
}

TEST_F(LevelTest, ALevelWithoutAFloorIsRefusedWithItsPath) {
    level.Initialize();
    EXPECT_FALSE(level.LevelStarted());
    EXPECT_NE(Level::Instance(), &level);
    EXPECT_TRUE(log.Contains("\"Level\""));
    EXPECT_TRUE(log.Contains("Floor"));
}

TEST_F(LevelTest, AStrayLadderIsAWarningNamingItAndTheLevelRuns) {
    // Hangs directly from the level root. It has both borders and a trigger, so the missing floor
    // is the one thing wrong with it.
    engine::SceneObject& stray = scene.CreateObject("StrayLadder", &build.root);
    Ladder& ladder = stray.AddComponent<Ladder>();
    engine::SceneObject& top = scene.CreateObject("Top", &stray);
    top.SetPosition({0.f, 4.f, 0.f});
    ladder._topBorder = &top.AddComponent<LadderTopBorder>();
    ladder._bottomBorder = &scene.CreateObject("Bottom", &stray).AddComponent<LadderBottomBorder>();
    scene.CreateObject("Trigger", &stray).AddComponent<LadderTrigger>();
    Start();
    EXPECT_TRUE(level.LevelStarted());
    EXPECT_EQ(Level::Instance(), &level);
    EXPECT_TRUE(log.Contains("\"Level/StrayLadder\": a Ladder outside every Floor"));
    EXPECT_EQ(ladder.trigger.get(), nullptr);  // never initialised
}

TEST_F(LevelTest, WinAndLossExcludeEachOther) {
    Start();
    level.LevelWin();
    EXPECT_TRUE(level.Win);
    EXPECT_FALSE(level.LevelStarted());
    // The first outcome stands: a loss after a win leaves Win set, and further down a win after a
    // loss leaves it unset.
    level.SetLose();
    EXPECT_TRUE(level.Win);

    // The first level has already ended, so the opposite order needs a fresh one; both share the
    // scene.
    LevelBuilder other{scene};
    other.AddFloor(0.f);
    other.level.Initialize();
    other.level.SetLose();
    EXPECT_FALSE(other.level.LevelStarted());
    other.level.LevelWin();
    EXPECT_FALSE(other.level.Win);
}

TEST_F(LevelTest, PauseTellsListenersInOrder) {
    // Each entry is the listener's letter and the flag it got, so both the calling order and the
    // value are compared at once.
    std::vector<std::string> heard;
    level.OnPause.AddListener([&](bool s) { heard.push_back(std::string("a") + (s ? "1" : "0")); });
    level.OnPause.AddListener([&](bool s) { heard.push_back(std::string("b") + (s ? "1" : "0")); });
    level.SetPause(true);
    EXPECT_TRUE(level.Pause());
    level.SetPause(false);
    EXPECT_FALSE(level.Pause());
    EXPECT_EQ(heard, (std::vector<std::string>{"a1", "b1", "a0", "b0"}));
}

TEST_F(LevelTest, TheArrowIsNeededBelowFortyPercentAndThreeAlive) {
    std::vector<Enemy*> all;
    for (int i = 0; i < 10; ++i) all.push_back(&AddEnemy({float(i), 0.f, 0.f}));
    // Initialize is not called here, so the list is filled by hand.
    level.enemies.assign(all.begin(), all.end());
    struct Case {
        int alive;
        bool arrow;
    };
    // Both limits are strict. 4 of 10 is exactly 40 percent, so no arrow; 3 of 10 is under 40
    // percent but not under three alive; 2 of 10 meets both conditions, and so does 0.
    for (const Case& c : {Case{10, false}, Case{4, false}, Case{3, false}, Case{2, true}, Case{0, true}}) {
        // Rewrites all ten states for each case, so no case depends on the one before it.
        for (int i = 0; i < 10; ++i)
            all[i]->CharacterMovingState = i < c.alive ? CharacterMovingState::Free : CharacterMovingState::Dead;
        EXPECT_EQ(level.IsNeedArrow(), c.arrow) << c.alive << " alive";
    }
}

TEST_F(LevelTest, ClosestEnemySkipsTheDeadAndInactiveAndKeepsTheEarlierOnTies) {
    AddEnemy({1.f, 0.f, 0.f}, true);
    Enemy& hidden = AddEnemy({1.5f, 0.f, 0.f});
    Enemy& left = AddEnemy({-3.f, 0.f, 0.f});
    AddEnemy({3.f, 0.f, 0.f});
    Start();
    // Hidden only after Start, so it was active when the level collected its enemies and it is the
    // search that has to pass over it.
    hidden.object().SetActive(false);
    Player& player = scene.CreateObject("Player").AddComponent<Player>();
    // The player stands at the origin. The enemies at 1 (dead) and 1.5 (inactive) are passed over,
    // and of the two at distance 3 the one added first wins.
    EXPECT_EQ(level.GetClosestObject(player), &left);
    for (auto& e : level.enemies) e->CharacterMovingState = CharacterMovingState::Dead;
    EXPECT_EQ(level.GetClosestObject(player), nullptr);
}

TEST_F(LevelTest, TheLastDeathWinsEvenWhilePausedAndLaterDeathsStillPayExperience) {
    Enemy& first = AddEnemy({1.f, 0.f, 0.f});
    Enemy& last = AddEnemy({2.f, 0.f, 0.f});
    XPHandler& xp = build.root.AddComponent<XPHandler>();
    Start();
    XPMap thresholds;
    // Far above the 300 points this test reaches, so the total stays below the threshold.
    thresholds.Map = {XPTileMap{1000.f}};
    xp.Init(thresholds);
    first.CharacterMovingState = CharacterMovingState::Dead;
    level.EnemyDeath(first);
    EXPECT_TRUE(level.LevelStarted());
    level.SetPause(true);
    // The state is set to Dead before the level is told. With this second death nobody is left
    // alive, which is what brings the win.
    last.CharacterMovingState = CharacterMovingState::Dead;
    level.EnemyDeath(last);
    EXPECT_TRUE(level.Win);
    EXPECT_FLOAT_EQ(xp.XP(), 200.f);
    // The level is already won, yet this call still adds 100 and takes the total from 200 to 300.
    level.EnemyDeath(last);
    EXPECT_FLOAT_EQ(xp.XP(), 300.f);
}

TEST_F(LevelTest, TheExitWinsForThePlayerAlone) {
    // Stays alive throughout, so the win at the end can come only from the exit and not from the
    // last death.
    AddEnemy({5.f, 0.f, 0.f});
    Start();
    ExitTrigger& exit = scene.CreateObject("Exit", &build.root).AddComponent<ExitTrigger>();
    engine::SceneObject& zombie = build.AddCharacter({0.f, 0.f, 0.f}, "Zombie").object();
    exit.OnTriggerEnter(zombie.AddComponent<engine::BoxCollider>());
    EXPECT_TRUE(level.LevelStarted());
    engine::SceneObject& player = scene.CreateObject("Player");
    player.AddComponent<Player>().SetEnabled(false);
    exit.OnTriggerEnter(player.AddComponent<engine::BoxCollider>());
    EXPECT_TRUE(level.Win);
}

TEST_F(LevelTest, TheTraderShowsTheGradeScreenWhileThePlayerStandsThere) {
    Start();
    GameUI& ui = scene.CreateObject("UI").AddComponent<GameUI>();
    engine::SceneObject& screen = scene.CreateObject("GradeScreen");
    ui.GradeScreen = &screen.AddComponent<UIGradeScreen>();
    screen.SetActive(false);
    TraiderTrigger& trader = scene.CreateObject("Trader", &build.root).AddComponent<TraiderTrigger>();
    engine::SceneObject& player = scene.CreateObject("Player");
    player.AddComponent<Player>().SetEnabled(false);
    engine::BoxCollider& body = player.AddComponent<engine::BoxCollider>();
    trader.OnTriggerEnter(body);
    EXPECT_TRUE(screen.activeSelf());
    trader.OnTriggerExit(body);
    EXPECT_FALSE(screen.activeSelf());
    // A character that is not the player leaves the screen hidden.
    trader.OnCharacterEnter(&build.AddCharacter({0.f, 0.f, 0.f}));
    EXPECT_FALSE(screen.activeSelf());
}

TEST_F(LevelTest, NearestElementTakesOnlyStrictlyNearerOnes) {
    TestCharacter& origin = build.AddCharacter({0.f, 0.f, 0.f});
    TestCharacter& a = build.AddCharacter({2.f, 0.f, 0.f});
    TestCharacter& b = build.AddCharacter({-2.f, 0.f, 0.f});
    TestCharacter& c = build.AddCharacter({0.f, 1.f, 0.f});
    // a and b are both 2 away, so the earlier a is kept; c, at distance 1, replaces it although it
    // comes last.
    EXPECT_EQ(level.GetNearest(std::vector<TestCharacter*>{&a, &b}, origin), &a);
    EXPECT_EQ(level.GetNearest(std::vector<TestCharacter*>{&a, &b, &c}, origin), &c);
    EXPECT_TRUE(Level::IsFirstObjectCloser(c.object(), a.object(), origin.object()));
    EXPECT_FALSE(Level::IsFirstObjectCloser(a.object(), b.object(), origin.object()));
}

}  // namespace
