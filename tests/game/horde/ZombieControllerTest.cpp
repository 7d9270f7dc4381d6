/*
 * Checks where a zombie's controller steers it: to its place behind the player, to an enemy or
 * object, or to the ladder or pipe that leads to the player's floor. Most tests put the competing
 * goals on opposite sides of the zombie, so the sign of its movement along x tells which one won.
 * Some run the horde's own hand-out of targets, while the others switch it off and write the
 * targets themselves.
 */
#include <gtest/gtest.h>

#include <cmath>

#include "HordeScene.h"
#include "world/InteractiveObjects.h"
#include "world/PipeTrigger.h"

namespace {

// An interactive object whose readiness the test decides.
class TestObject : public InteractiveObjects {
public:
    bool ready = true;
    bool IsHaveZombies() const override { return ready; }
};

struct ZombieControllerTest : ::testing::Test, HordeScene {
    float X(const engine::Component& c) const { return c.object().position().x; }
    // Filled by StandingEnemy and read once by StartWithoutHandOut, so an enemy added after that
    // call keeps its controller and sight.
    std::vector<Enemy*> standing;
    // Targets are written by the test itself: the horde's hand-out is switched off, and the
    // enemies neither walk nor look.
    void StartWithoutHandOut() {
        Start();
        horde.SetEnabled(false);
        for (Enemy* enemy : standing) {
            enemy->EnemyController()->SetEnabled(false);
            enemy->object().Find("Sight")->SetActive(false);
        }
    }
    Enemy& StandingEnemy(float x, float y = 0.f) {
        Enemy& enemy = AddEnemy({x, y, 0.f});
        standing.push_back(&enemy);
        return enemy;
    }
    TestObject& AddObject(float x, int floor) {
        engine::SceneObject& o = scene.CreateObject("Object", &root);
        o.SetPosition({x, 0.f, 0.f});
        TestObject& object = o.AddComponent<TestObject>();
        object.Init(floor);
        return object;
    }
};

TEST_F(ZombieControllerTest, EachNumberStopsItsOwnSpacingBehindThePlayer) {
    AddFloor(0.f);
    Player& player = AddPlayer({0.f, 0.f, 0.f});
    Zombie* zombies[] = {&AddZombie({-10.f, 0.f, 0.f}), &AddZombie({-11.f, 0.f, 0.f}), &AddZombie({-12.f, 0.f, 0.f})};
    Start();
    Play(4.f);
    const float step = 6.f / 60.f;  // one frame at the player's speed
    for (int i = 0; i < 3; ++i) {
        EXPECT_EQ(zombies[i]->Number, i + 1);
        const float gap = X(player) - X(*zombies[i]);
        EXPECT_LE(gap, 1.3f * (i + 1)) << i;
        // A zombie stops on the first frame that brings it within its spacing, so it can be closer
        // by less than one frame's travel, 0.1 units.
        EXPECT_GT(gap, 1.3f * (i + 1) - step) << i;
    }
}

TEST_F(ZombieControllerTest, ClosesInOnTheEnemyAtEnemySpeedUntilNearToPlayer) {
    AddFloor(0.f);
    // The player stands far to the left, so a zombie that followed it instead of the enemy would
    // move the wrong way.
    AddPlayer({-30.f, 0.f, 0.f});
    Zombie& zombie = AddZombie({0.f, 0.f, 0.f});
    Enemy& enemy = StandingEnemy(1.3f);
    StartWithoutHandOut();
    zombie.EnabledKinematic(true);
    zombie.ZombieController->AITarget(&enemy);
    Frames(1);
    EXPECT_FLOAT_EQ(X(zombie), 0.f);  // exactly NearToPlayer: stays

    enemy.object().SetPosition({1.5f, 0.f, 0.f});
    Frames(1);
    // One frame at 10 units a second is about 0.167 units; at the player's speed of 6 it would be
    // 0.1.
    EXPECT_NEAR(X(zombie), 10.f / 60.f, 1e-4f);  // SpeedToEnemy, not the player's speed
}

TEST_F(ZombieControllerTest, AnEnemyBeatsAnObjectAndAnUnfinishableObjectIsNoTarget) {
    AddFloor(0.f);
    AddPlayer({-20.f, 0.f, 0.f});
    Zombie& zombie = AddZombie({0.f, 0.f, 0.f});
    Enemy& enemy = StandingEnemy(5.f);
    TestObject& wall = AddObject(-5.f, 1);
    StartWithoutHandOut();
    zombie.EnabledKinematic(true);
    ZombieController& ai = *zombie.ZombieController;
    ai.AITarget(&enemy);
    ai.InteractiveTarget(&wall);
    Frames(1);
    EXPECT_GT(X(zombie), 0.f);

    ai.AITarget(nullptr);
    Frames(1);
    const float atWall = X(zombie);
    Frames(1);
    EXPECT_LT(X(zombie), atWall);  // now for the wall

    wall.ready = false;  // the horde cannot finish it: follow the player instead
    // The test never clears the stored object: the getter itself answers null while the object
    // reports that it is not ready.
    EXPECT_EQ(ai.InteractiveTarget(), nullptr);
    Frames(1);
    EXPECT_LT(X(zombie), atWall);
}

// The enemy is 3 units to the right and the ladder 6 to the left, so a step to the left shows that
// the ladder won although the enemy is nearer.
TEST_F(ZombieControllerTest, AwayFromThePlayersFloorTheHordeIgnoresTargetsAndHeadsForTheLadder) {
    Floor& ground = AddFloor(0.f);
    AddFloor(4.f);
    AddPlayer({0.f, 4.f, 0.f});
    AddLadder(ground, -6.f, 4.f);
    Zombie& zombie = AddZombie({0.f, 0.f, 0.f});
    Enemy& enemy = StandingEnemy(3.f);
    StartWithoutHandOut();
    zombie.ZombieController->AITarget(&enemy);
    Frames(1);
    EXPECT_LT(X(zombie), 0.f);
}

TEST_F(ZombieControllerTest, FollowsThePlayerUpALadderAndStopsBehindIt) {
    Floor& ground = AddFloor(0.f);
    Floor& upper = AddFloor(4.f);
    Player& player = AddPlayer({6.f, 4.f, 0.f});
    AddLadder(ground, 2.f, 4.f);
    Zombie& zombie = AddZombie({-3.f, 0.f, 0.f});
    Start();
    bool climbed = false;
    // Gives the climb at most 600 frames, or 10 s, and stops as soon as the zombie counts as being
    // on the upper floor.
    for (int i = 0; i < 600 && zombie.Floor() != &upper; ++i) {
        Frames(1);
        if (zombie.IsOnLadder()) {
            climbed = true;
            EXPECT_FLOAT_EQ(zombie.ZombieController->VerticalAxis, 1.f);
        }
    }
    EXPECT_TRUE(climbed);
    ASSERT_EQ(zombie.Floor(), &upper);
    Play(3.f);
    EXPECT_FALSE(zombie.IsOnLadder());
    EXPECT_NEAR(X(player) - X(zombie), 1.3f, 0.15f);
    EXPECT_NEAR(zombie.object().position().y, 4.f, 0.1f);
}

TEST_F(ZombieControllerTest, APipeTheHordeMustFollowBeatsTheLadder) {
    Floor& ground = AddFloor(0.f);
    AddFloor(4.f);
    AddPlayer({0.f, 4.f, 0.f});
    AddLadder(ground, 5.f, 4.f);
    Zombie& zombie = AddZombie({0.f, 0.f, 0.f});
    engine::SceneObject& end = scene.CreateObject("PipeEnd", &root);
    end.SetPosition({-8.f, 0.f, 0.f});
    PipeTrigger& entry = end.AddComponent<PipeTrigger>();
    Start();
    // The ladder is at 5 and the pipe end at -8, so only the pipe explains a move to the left,
    // even though it is farther away.
    horde.PlayerGoToPipe(entry);
    Frames(2);
    EXPECT_LT(X(zombie), 0.f);
}

TEST_F(ZombieControllerTest, OutsideTheRunningLevelZombiesFaceTheCameraAndAreNotSteeredInAnimations) {
    AddFloor(0.f);
    Player& player = AddPlayer({8.f, 0.f, 0.f});
    Zombie& zombie = AddZombie({0.f, 0.f, 0.f});
    Start();
    zombie.StartAnimation();
    Frames(10);
    // The player is 8 units away, well beyond the spacing of 1.3, so standing still is due to the
    // animation and not to having arrived.
    EXPECT_FLOAT_EQ(X(zombie), 0.f);
    zombie.ExitAnimation();
    Frames(10);
    EXPECT_GT(X(zombie), 0.f);

    level.LevelWin();
    const float stopped = X(zombie);
    Frames(60);
    EXPECT_FLOAT_EQ(X(zombie), stopped);
    EXPECT_LT(zombie.meshHandler->object().forward().z, -0.99f);
    (void)player;
}

}  // namespace
