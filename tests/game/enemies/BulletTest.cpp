#include <gtest/gtest.h>

#include <glm/geometric.hpp>

#include "../horde/HordeScene.h"
#include "enemies/Bullet.h"
#include "enemies/BulletShoot.h"
#include "enemies/EnemyAnimationFeedback.h"

namespace {

struct BulletTest : ::testing::Test, HordeScene {
    Bullet* FindBullet() const { return scene.FindFirst<Bullet>(); }
    EnemyAnimationFeedback& FireFrame(Enemy& enemy) {
        return *enemy.object().GetComponentInChildren<EnemyAnimationFeedback>();
    }
    // A shooter that only fires when the test calls its fire frame.
    Enemy& Shooter(float x) {
        Enemy& enemy = AddEnemy({x, 0.f, 0.f});
        return enemy;
    }
    // Stands still with its aim already taken: fires only when the test calls its fire frame.
    void Hold(Enemy& enemy) {
        enemy.aimTime = Enemy::kAimTime;
        enemy.EnemyController()->SetEnabled(false);
        enemy.AnimationController->SetAnimatorEnabled(false);
        enemy.object().Find("Sight")->SetActive(false);
    }
    engine::SceneObject& Wall(float x) {
        engine::SceneObject& wall = scene.CreateObject("Wall", &root);
        wall.SetPosition({x, 1.5f, 0.f});
        wall.AddComponent<engine::BoxCollider>().size = {0.5f, 3.f, 3.f};
        return wall;
    }
};

TEST_F(BulletTest, FliesStraightAtWhereTheEyeWasAndEndsOnScenery) {
    AddFloor(0.f);
    AddPlayer({-30.f, 0.f, 0.f});
    Enemy& enemy = Shooter(0.f);
    Zombie& zombie = AddZombie({6.f, 0.f, 0.f});
    Wall(12.f);
    Start();
    Hold(enemy);
    zombie.ZombieController->SetEnabled(false);
    enemy.SetTarget(&zombie);
    const glm::vec3 eye = zombie.EyePoint()->position();
    FireFrame(enemy).Attack();
    Bullet* bullet = FindBullet();
    ASSERT_NE(bullet, nullptr);
    const glm::vec3 from = bullet->object().position();
    EXPECT_NEAR(glm::length(bullet->rb->velocity), 15.f, 1e-3f);
    EXPECT_GT(glm::dot(glm::normalize(bullet->rb->velocity), glm::normalize(eye - from)), 0.9999f);
    EXPECT_FLOAT_EQ(bullet->Damage, enemy.Damage());

    zombie.object().SetPosition({-3.f, 0.f, 0.f});  // steps away (its depth is kept)
    engine::Ref<Bullet> flying(bullet);
    Frames(30);
    ASSERT_TRUE(flying);
    EXPECT_GT(flying->object().position().x, eye.x);  // on past the old eye
    EXPECT_FLOAT_EQ(zombie.HP(), zombie.HPController->maxHP);
    Frames(30);
    EXPECT_FALSE(flying);  // the wall ended it
}

TEST_F(BulletTest, HurtsThePlayerOnceAndPassesThroughEnemies) {
    AddFloor(0.f);
    Player& player = AddPlayer({8.f, 0.f, 0.f});
    Enemy& enemy = Shooter(0.f);
    Enemy& between = Shooter(4.f);
    Start();
    Hold(enemy);
    Hold(between);
    player.HPController->AddHP(8.f);
    const float playerHP = player.HP();
    const float betweenHP = between.HP();
    enemy.SetTarget(&player);
    FireFrame(enemy).Attack();
    engine::Ref<Bullet> bullet(FindBullet());
    ASSERT_TRUE(bullet);
    Play(1.f);
    EXPECT_FALSE(bullet);
    EXPECT_FLOAT_EQ(player.HP(), playerHP - enemy.Damage());
    EXPECT_FLOAT_EQ(between.HP(), betweenHP);
}

TEST_F(BulletTest, EndsAfterThreeSecondsAndNothingIsFiredWithoutATarget) {
    AddFloor(0.f);
    Player& player = AddPlayer({0.f, 0.f, 0.f});
    Enemy& enemy = Shooter(-3.f);
    Start();
    Hold(enemy);
    FireFrame(enemy).Attack();
    EXPECT_EQ(FindBullet(), nullptr);

    enemy.SetTarget(&player);
    enemy.aimTime = Enemy::kAimTime;                 // losing its target above ended the earlier aim
    player.object().SetPosition({0.f, 0.f, 400.f});  // far off in depth: nothing in the way
    FireFrame(enemy).Attack();
    engine::Ref<Bullet> bullet(FindBullet());
    ASSERT_TRUE(bullet);
    Play(2.95f);
    EXPECT_TRUE(bullet);
    Play(0.1f);
    EXPECT_FALSE(bullet);
}

TEST_F(BulletTest, TheShootingClipFiresAtItsOwnRate) {
    AddFloor(0.f);
    Player& player = AddPlayer({-4.f, 0.f, 0.f});
    AddEnemy({0.f, 0.f, 0.f});
    Start();
    player.HPController->AddHP(1000.f);
    const float start = player.HP();
    // The shooting clip (0.5 s at speed 0.42) fires once a pass, about every 1.2 s.
    Play(3.7f);
    const float shots = start - player.HP();  // one damage per bullet
    EXPECT_GE(shots, 3.f);
    EXPECT_LE(shots, 4.f);
}

}  // namespace
