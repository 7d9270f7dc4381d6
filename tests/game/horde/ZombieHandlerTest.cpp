/*
 * Checks the horde's bookkeeping: how zombies are numbered and counted, when a dead enemy may rise
 * under the cap, how a rising zombie is released into the horde, and how pipes and targets are
 * handed out. A dead enemy first plays its own respawn animation, then a zombie waits inactive in
 * Spawning under a spawn animation, and its release moves it to the numbered list. A rising zombie
 * already counts towards the total. The tests enter this path at different points, through
 * RespawnEnemy, StartRespawnAnimation, SpawnZombieAnim or SpawnZombie.
 */
#include <gtest/gtest.h>

#include "HordeScene.h"
#include "engine/ui/Text.h"
#include "horde/ZombieSpawnAnimation.h"
#include "ui/UIZombieCount.h"
#include "upgrades/Grade.h"
#include "upgrades/UpgradeData.h"
#include "world/PipeTrigger.h"
#include "world/PlayerPipeList.h"

namespace {

struct ZombieHandlerTest : ::testing::Test, HordeScene {
    // Places the zombies at x = -2, -3, -4 and so on; their numbers follow the order in which they
    // are made here.
    std::vector<Zombie*> AddZombies(int n, float y = 0.f) {
        std::vector<Zombie*> zombies;
        for (int i = 0; i < n; ++i) zombies.push_back(&AddZombie({-2.f - i, y, 0.f}));
        return zombies;
    }
    // The enemy is only placed here and is still alive; the tests kill it once the level is
    // running.
    Enemy& AddDeadEnemy(float x) {
        Enemy& enemy = AddEnemy({x, 0.f, 0.f});
        return enemy;
    }
    void Kill(Character& character) { character.HP(0.f); }
    // A running level of n zombies with the cap at max, a dead enemy beside them and a live one
    // far off (which keeps the level running).
    std::vector<Zombie*> StartBesideADeadEnemy(int n, int max, Enemy*& dead) {
        AddFloor(0.f);
        std::vector<Zombie*> zombies = AddZombies(n);
        dead = &AddDeadEnemy(6.f);
        AddEnemy({30.f, 0.f, 0.f});
        Start();
        SetMax(max);
        return zombies;
    }
    // The HUD's horde counter, with its label.
    UIZombieCount& AddCounter() {
        engine::SceneObject& hud = scene.CreateObject("ZombieCount");
        UIZombieCount& counter = hud.AddComponent<UIZombieCount>();
        counter.text = &hud.AddComponent<engine::Text>();
        return counter;
    }
    int SpawnObjects() const {
        int n = 0;
        for (ZombieSpawnAnimation* spawn : root.GetComponentsInChildren<ZombieSpawnAnimation>(true))
            n += spawn != nullptr;
        return n;
    }
};

// The bonus is added before rounding: 6.5 + 1 = 7.5 gives 8, where rounding first would give 6 + 1
// = 7. The pair 7.5 to 8 and 6.5 to 6 shows that halves go to the even number.
TEST_F(ZombieHandlerTest, MaximumRoundsTheTrackValueHalvesToEven) {
    AddFloor(0.f);
    Start();
    struct Case {
        float trackValue;
        int cardBonus;
        int expected;
    } cases[] = {{7.5f, 0, 8}, {6.5f, 0, 6}, {6.5f, 1, 8}, {2.4f, 0, 2}, {9.f, 2, 11}};
    for (const Case& c : cases) {
        UpgradeData data;
        data.ValuePerLevel = c.trackValue;
        data.StartValue = 1;
        Grade track(engine::Ref<UIGradeButton>(), data, 1, *grades);
        horde.zombieCount = &track;
        grades->OnLevelGrades.MaxZombieCount = c.cardBonus;
        EXPECT_EQ(horde.ZombieMax(), c.expected) << c.trackValue << " + " << c.cardBonus;
    }
    // The horde held the address of a track local to the loop body, so the pointer must not
    // outlive the loop.
    horde.zombieCount = nullptr;
}

TEST_F(ZombieHandlerTest, NumbersCloseUpAfterADeathAndTheBodyGoesAfterTwoSeconds) {
    AddFloor(0.f);
    std::vector<Zombie*> zombies = AddZombies(3);
    Start();
    EXPECT_EQ(horde.ZombieCount(), 3);
    for (int i = 0; i < 3; ++i) EXPECT_EQ(zombies[i]->Number, i + 1);

    Kill(*zombies[0]);
    EXPECT_EQ(horde.ZombieCount(), 2);  // at once, not when the body goes
    EXPECT_EQ(zombies[1]->Number, 1);
    EXPECT_EQ(zombies[2]->Number, 2);

    // Two seconds are 120 frames: the body is still there after 118 and gone after 121.
    Frames(118);
    EXPECT_TRUE(zombies[0]->object().activeSelf());
    Frames(3);
    EXPECT_FALSE(zombies[0]->object().activeSelf());
    EXPECT_EQ(horde.ZombieCount(), 2);
}

// Read straight after the change, with nothing else asked of the horde in between.
TEST_F(ZombieHandlerTest, NumbersListAndCounterAreCurrentRightAfterADeathOrARelease) {
    UIZombieCount& counter = AddCounter();
    Enemy* deadEnemy = nullptr;
    std::vector<Zombie*> zombies = StartBesideADeadEnemy(3, 5, deadEnemy);
    Enemy& dead = *deadEnemy;
    Frames(1);

    Kill(*zombies[0]);
    EXPECT_EQ(zombies[1]->Number, 1);
    EXPECT_EQ(zombies[2]->Number, 2);
    EXPECT_EQ(horde.Zombies.size(), 2u);
    EXPECT_EQ(counter.text->text, "2/5");

    Kill(dead);
    horde.SpawnZombieAnim(dead);
    // The rising zombie is counted from here, so the release below leaves the counter at 3/5.
    EXPECT_EQ(counter.text->text, "3/5");
    ZombieSpawnAnimation* rising = root.GetComponentInChildren<ZombieSpawnAnimation>();
    ASSERT_NE(rising, nullptr);
    Zombie* risen = rising->zombie.get();
    // Called directly in place of waiting for the spawn animation to release the zombie.
    rising->SpawnZombie();
    EXPECT_EQ(risen->Number, 3);
    ASSERT_EQ(horde.Zombies.size(), 3u);
    EXPECT_EQ(horde.Zombies.back().get(), risen);
    EXPECT_EQ(counter.text->text, "3/5");
}

// A horde level hands a fresh record more zombies than its cap: the counter shows what the horde
// can number on the level (its own zombies), not the cap it already exceeds.
TEST_F(ZombieHandlerTest, TheCounterShowsTheLevelsOwnHordeWhereItExceedsTheCap) {
    UIZombieCount& counter = AddCounter();
    Enemy* deadEnemy = nullptr;
    std::vector<Zombie*> zombies = StartBesideADeadEnemy(6, 3, deadEnemy);
    Enemy& dead = *deadEnemy;
    horde.UpdateZombieCount();
    // The limit shown is the larger of the cap, 3, and the level's own horde, 6. It stays at 6
    // after a death, while rising is still judged by the cap: 5 zombies against 3 leave no room.
    EXPECT_EQ(horde.HordeLimit(), 6);
    EXPECT_EQ(counter.text->text, "6/6");

    Kill(*zombies[0]);
    EXPECT_EQ(counter.text->text, "5/6");
    Kill(dead);
    horde.RespawnEnemy(dead);
    EXPECT_FALSE(dead.IsDeadAnimation()) << "the cap still holds the dead back";

    SetMax(8);  // a card lifts the cap past the level's own horde
    // SetMax only writes the bonus, so the recount is what brings the new limit to the counter.
    horde.UpdateZombieCount();
    EXPECT_EQ(counter.text->text, "5/8");
    horde.RespawnEnemy(dead);
    EXPECT_TRUE(dead.IsDeadAnimation());
}

TEST_F(ZombieHandlerTest, RisingZombiesCountAndAFullHordeHoldsTheDeadBack) {
    AddFloor(0.f);
    std::vector<Zombie*> zombies = AddZombies(9);
    Enemy& first = AddDeadEnemy(6.f);
    Enemy& second = AddDeadEnemy(9.f);
    Start();
    SetMax(10);
    Kill(first);
    Kill(second);
    horde.SpawnZombieAnim(first);
    EXPECT_EQ(horde.Spawning.size(), 1u);
    // Nine standing and one rising fill the maximum of 10, so the second enemy has to wait until a
    // zombie dies.
    EXPECT_EQ(horde.ZombieCount(), 10);

    horde.RespawnEnemy(second);
    EXPECT_FALSE(second.IsDeadAnimation());
    Kill(*zombies[4]);
    horde.RespawnEnemy(second);
    EXPECT_TRUE(second.IsDeadAnimation());
}

TEST_F(ZombieHandlerTest, EnemiesTouchedInOneRiseWindowAllRiseBeyondTheCap) {
    AddFloor(0.f);
    AddZombies(2);
    Enemy& a = AddDeadEnemy(5.f);
    Enemy& b = AddDeadEnemy(8.f);
    Enemy& c = AddDeadEnemy(11.f);
    AddEnemy({30.f, 0.f, 0.f});  // keeps the level running
    Start();
    SetMax(3);
    for (Enemy* e : {&a, &b, &c}) Kill(*e);
    horde.RespawnEnemy(a);
    // No frame passes between the two calls. The first enemy has not yet become a rising zombie,
    // so the count is still 2 against a cap of 3 and the second is let in as well. The horde ends
    // at 4, and the third enemy is refused.
    horde.RespawnEnemy(b);
    EXPECT_TRUE(a.IsDeadAnimation());
    EXPECT_TRUE(b.IsDeadAnimation());
    Play(0.6f);
    EXPECT_EQ(horde.ZombieCount(), 4);
    EXPECT_FALSE(a.object().activeSelf());
    horde.RespawnEnemy(c);
    EXPECT_FALSE(c.IsDeadAnimation());
}

TEST_F(ZombieHandlerTest, TheRiseIsReleasedByTheAuthoredAnimationAndJoinsTheHorde) {
    AddFloor(0.f);
    AddZombies(1);
    Enemy& enemy = AddDeadEnemy(4.f);
    AddEnemy({30.f, 0.f, 0.f});
    Start();
    SetMax(5);
    Kill(enemy);
    enemy.StartRespawnAnimation();
    Play(0.5f);
    // The enemy's own animation comes first: after 0.5 s there is no rising zombie yet, and by 0.6
    // s it has replaced the enemy.
    EXPECT_TRUE(horde.Spawning.empty());
    Play(0.1f);
    EXPECT_FALSE(enemy.object().activeSelf());
    ASSERT_EQ(horde.Spawning.size(), 1u);
    // Kept as a plain pointer because the release empties Spawning.
    Zombie* risen = horde.Spawning[0].get();
    EXPECT_FALSE(risen->object().activeSelf());
    EXPECT_EQ(horde.ZombieCount(), 2);

    Play(2.f);
    EXPECT_TRUE(horde.Spawning.empty());
    EXPECT_TRUE(risen->object().activeSelf());
    EXPECT_EQ(risen->Number, 2);
    EXPECT_NEAR(risen->object().position().x, 4.f, 0.5f);
    ZombieSpawnAnimation* body = root.GetComponentInChildren<ZombieSpawnAnimation>(true);
    ASSERT_NE(body, nullptr);
    EXPECT_FALSE(body->object().activeSelf());  // kept, inactive, under the level
}

TEST_F(ZombieHandlerTest, AZombieReleasedAfterTheWinDancesAndACardSkipsTheRising) {
    AddFloor(0.f);
    // The first index picks the pointer out of the temporary vector and the second dereferences
    // it; the zombie belongs to the scene, so the reference stays good after the vector is gone.
    Zombie& standing = AddZombies(1)[0][0];
    Enemy& enemy = AddDeadEnemy(4.f);
    Start();
    SetMax(5);
    enemy.HP(0.f);  // the last enemy: the level is won
    ASSERT_TRUE(level.Win);
    horde.SpawnZombieAnim(enemy);
    Zombie* risen = horde.Spawning[0].get();
    const float risingMax = risen->HPController->maxHP;
    const float standingMax = standing.HPController->maxHP;
    // The bonus reaches only the standing zombie; the one still in Spawning keeps its maximum.
    horde.AddHP(5.f);
    EXPECT_FLOAT_EQ(risen->HPController->maxHP, risingMax);
    EXPECT_FLOAT_EQ(standing.HPController->maxHP, standingMax + 5.f);

    Play(2.f);
    ASSERT_TRUE(risen->object().activeSelf());
    Frames(2);
    EXPECT_TRUE(risen->object().GetComponentInChildren<engine::Animator>()->IsInState("Dance"));
}

TEST_F(ZombieHandlerTest, AHordeOfOneGivesOneOfTheFirstTwo) {
    AddFloor(0.f);
    std::vector<Zombie*> zombies = AddZombies(1);
    Start();
    EXPECT_EQ(horde.GetFirstTwoZombiesWithNumbers(), (std::vector<Zombie*>{zombies[0]}));
}

TEST_F(ZombieHandlerTest, ThePipeListWaitsForTheWholeHordeOnThePlayersFloor) {
    AddFloor(0.f);
    AddFloor(5.f);
    Player& player = AddPlayer({0.f, 5.f, 0.f});
    Zombie& zombie = AddZombies(1)[0][0];
    engine::SceneObject& end = scene.CreateObject("PipeEnd", &root);
    PipeTrigger& entry = end.AddComponent<PipeTrigger>();
    Start();
    horde.PlayerGoToPipe(entry);
    horde.ZombiePipeEnd();
    EXPECT_EQ(horde.PipeTrigger(), &entry);  // the zombie is still below

    zombie.EnabledKinematic(true);
    // The zombie is put on the player's floor by hand, and no frame runs before the next call, so
    // the horde has to notice the new floor at once.
    zombie.object().SetPosition({-1.f, 5.f, 0.f});
    horde.ZombiePipeEnd();
    EXPECT_EQ(horde.PipeTrigger(), nullptr);
    (void)player;
}

TEST_F(ZombieHandlerTest, ADeadNearestEnemyLeavesTheHordeWithoutATarget) {
    AddFloor(0.f);
    AddPlayer({0.f, 0.f, 0.f});
    Zombie& zombie = AddZombies(1)[0][0];
    Enemy& dead = AddEnemy({0.5f, 0.f, 0.f});
    Enemy& living = AddEnemy({2.f, 0.f, 0.f});
    Start();
    Kill(dead);
    dead.EnabledKinematic(true);
    living.enemyController->SetEnabled(false);
    Frames(2);
    // From x = -2 the dead enemy is 2.5 units away and the living one 4. The horde hands out the
    // nearest without passing on to the living one, and the getter then hides the dead target, so
    // the zombie has none.
    EXPECT_EQ(zombie.ZombieController->aiTarget.get(), &dead);
    EXPECT_EQ(zombie.ZombieController->AITarget(), nullptr);
}

}  // namespace
