/*
 * Plays the brute in a small scene: it attacks at close range and never fires. The first two tests
 * switch its controller off so that distances change only when the test moves something, while the
 * last lets it act freely.
 */
#include <gtest/gtest.h>

#include "../horde/HordeScene.h"
#include "enemies/BigEnemy.h"
#include "enemies/Bullet.h"

namespace {

struct BigEnemyTest : ::testing::Test, HordeScene {
    // The cast is unchecked and holds because the kBigEnemy template is passed along with it.
    BigEnemy& AddBig(float x) { return static_cast<BigEnemy&>(AddEnemy({x, 0.f, 0.f}, kBigEnemy)); }
};

TEST_F(BigEnemyTest, AttacksWhatStaysInSightWithinFourUnits) {
    AddFloor(0.f);
    BigEnemy& big = AddBig(0.f);
    // 3.9 here and 4.1 below lie just either side of the four-unit reach.
    Zombie& zombie = AddZombie({3.9f, 0.f, 0.f});
    Start();
    big.EnemyController()->SetEnabled(false);
    zombie.ZombieController->SetEnabled(false);
    zombie.EnabledKinematic(true);
    Frames(3);
    EXPECT_EQ(big.Target(), &zombie);
    EXPECT_TRUE(AnimatorBool(big, "Attack"));

    zombie.object().SetPosition({4.1f, 0.f, 0.f});
    Frames(1);
    EXPECT_FALSE(AnimatorBool(big, "Attack"));
    EXPECT_FALSE(AnimatorBool(big, "Shooting"));
    EXPECT_EQ(big.State(), EnemyState::Walking);
}

TEST_F(BigEnemyTest, NoticesThePlayerWhileItStaysInside) {
    AddFloor(0.f);
    Player& player = AddPlayer({-20.f, 0.f, 0.f});
    BigEnemy& big = AddBig(0.f);
    Start();
    // Enough health that the player outlives the brute's hits while its noticing is tested.
    player.HPController->AddHP(1000.f);
    big.EnemyController()->SetEnabled(false);
    Frames(2);
    EXPECT_EQ(big.Target(), nullptr);
    player.object().SetPosition({-3.f, 0.f, 0.f});
    Frames(2);
    EXPECT_EQ(big.Target(), &player);
    big.LoseTarget();  // dropped, but still inside: noticed again on the next step
    Frames(2);
    EXPECT_EQ(big.Target(), &player);
}

TEST_F(BigEnemyTest, HitFramesHurtTheTargetInMelee) {
    AddFloor(0.f);
    Player& player = AddPlayer({-2.f, 0.f, 0.f});
    BigEnemy& big = AddBig(0.f);
    Start();
    player.HPController->AddHP(100.f);
    const float start = player.HP();
    // Long enough for the brute to start its attack and land a hit.
    Play(3.f);
    EXPECT_LT(player.HP(), start);
    EXPECT_EQ(scene.FindFirst<Bullet>(), nullptr);  // the brute never shoots
    (void)big;
}

}  // namespace
