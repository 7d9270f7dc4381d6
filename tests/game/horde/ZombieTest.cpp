/*
 * Drives zombies through a small scene and reads back their speed, target, size, health state and
 * jump flag. Each test lays a floor, adds its characters, calls Start() and only then writes
 * bonuses, positions or health. Much of the behaviour answers at once, inside the call under test.
 * Where a fall, a push or a rise takes time, Play or Frames moves the scene on first. The horde's
 * zombie count serves as the outside witness of whether a death was final.
 */
#include <gtest/gtest.h>

#include "HordeScene.h"
#include "characters/RagdollController.h"
#include "characters/ZombieMeshController.h"
#include "engine/ui/Image.h"
#include "ui/UIHpBar.h"
#include "horde/ZombieSpawnAnimation.h"

namespace {

struct ZombieTest : ::testing::Test, HordeScene {
    // Reaches the visible body through the ragdoll controller, because the size of a big zombie is
    // applied to that object's scale.
    engine::SceneObject& Model(Zombie& zombie) { return zombie.RagdollController->object(); }
};

TEST_F(ZombieTest, SpeedIsCappedAtThePlayersCurrentSpeed) {
    AddFloor(0.f);
    AddPlayer({0.f, 0.f, 0.f});
    Zombie& zombie = AddZombie({-3.f, 0.f, 0.f});
    Start();
    struct Case {
        // The zombie's own speed is 6 plus its bonus, and the player's caps it. A bonus of 2
        // against 0 stays at 6, while 2 against 3 gives the full 8 because the cap has risen too.
        // A malus of -1 gives 5, below the cap.
        float zombieBonus, playerBonus, expected;
    } cases[] = {{2.f, 0.f, 6.f}, {0.f, 0.f, 6.f}, {-1.f, 0.f, 5.f}, {2.f, 3.f, 8.f}};
    for (const Case& c : cases) {
        // The bonuses change after Start(), so Speed() has to work from the current grades; a
        // value fixed at the start would miss the 5 and the 8.
        grades->OnLevelGrades.ZombieSpeed = c.zombieBonus;
        grades->OnLevelGrades.PlayerSpeed = c.playerBonus;
        EXPECT_FLOAT_EQ(zombie.Speed(), c.expected) << c.zombieBonus << " vs " << c.playerBonus;
        // Read after Speed() on purpose: the field has to agree with the value just returned.
        EXPECT_FLOAT_EQ(zombie.tempSpeed, c.expected);
    }
}

TEST_F(ZombieTest, AttacksItsAITargetOnlyWithinTwoUnits) {
    AddFloor(0.f);
    Zombie& zombie = AddZombie({0.f, 0.f, 0.f});
    Enemy& enemy = AddEnemy({2.f, 0.f, 0.f});
    Start();
    zombie.EnabledKinematic(true);
    enemy.EnabledKinematic(true);
    // Target() is derived from the controller's AI target, filtered by distance and by the
    // target's health, so this is the write that counts.
    zombie.ZombieController->AITarget(&enemy);
    zombie.Target(nullptr);  // a write changes nothing for a zombie
    EXPECT_EQ(zombie.Target(), &enemy);
    // The limit is inclusive: exactly 2 units was still a hit above, 2.01 is not.
    enemy.object().SetPosition({2.01f, 0.f, 0.f});
    EXPECT_EQ(zombie.Target(), nullptr);
    // The offset has length sqrt(1.44 + 2.56) = 2, so it lies on the limit again.
    enemy.object().SetPosition({1.2f, 1.6f, 0.f});  // 3D distance
    EXPECT_EQ(zombie.Target(), &enemy);
    // The enemy is still within reach here, so the null comes from its health alone.
    enemy.HP(0.f);
    EXPECT_EQ(zombie.Target(), nullptr);
}

TEST_F(ZombieTest, BigZombieChanceScalesTheBody) {
    AddFloor(0.f);
    Zombie& never = AddZombie({0.f, 0.f, 0.f});
    Zombie& always = AddZombie({2.f, 0.f, 0.f});
    Start();
    // The chance is rolled at random, so one call could pass by luck; fifty calls at chance 0 must
    // all leave the zombie small.
    for (int i = 0; i < 50; ++i) never.SetBigZombie(0.f);
    EXPECT_FALSE(never.bigZombie);
    EXPECT_FLOAT_EQ(Model(never).localScale().x, 1.f);
    always.SetBigZombie(1.f);
    EXPECT_TRUE(always.bigZombie);
    EXPECT_FLOAT_EQ(Model(always).localScale().y, 1.2f);
}

TEST_F(ZombieTest, ABigZombieFallsGetsUpNormalSizedAndDiesForGoodTheSecondTime) {
    AddFloor(0.f);
    Zombie& zombie = AddZombie({0.f, 0.f, 0.f});
    Start();
    zombie.SetBigZombie(1.f);
    // Taken after the zombie has grown, so the restored health is compared with the maximum it has
    // as a big one.
    const float maxHP = zombie.HPController->maxHP;
    // Zero health fells a big zombie without killing it: health returns to the maximum, the horde
    // still counts it, and the big flag is cleared at once. That cleared flag is what makes the
    // next zero final.
    zombie.HP(0.f);
    EXPECT_EQ(zombie.CharacterMovingState, CharacterMovingState::InAnimation);
    EXPECT_FLOAT_EQ(zombie.HP(), maxHP);
    EXPECT_EQ(horde.ZombieCount(), 1);
    EXPECT_FALSE(zombie.bigZombie);

    // The two steps bracket the rise: at 2.2 it is still going on, at 2.5 in total it has ended.
    Play(2.2f);
    EXPECT_EQ(zombie.CharacterMovingState, CharacterMovingState::InAnimation);  // bones still returning
    Play(0.3f);
    EXPECT_EQ(zombie.CharacterMovingState, CharacterMovingState::Free);
    EXPECT_NEAR(Model(zombie).localScale().x, 1.f, 1e-5f);
    EXPECT_TRUE(zombie.AnimationController->animator()->enabled());
    // Fatal on purpose, since the next check dereferences both pointers.
    ASSERT_TRUE(zombie.uIHpBar && zombie.uIHpBar->filled);
    EXPECT_FLOAT_EQ(zombie.uIHpBar->filled->fillAmount, 1.f);  // the bar shows the restored health

    zombie.HP(0.f);
    EXPECT_EQ(zombie.CharacterMovingState, CharacterMovingState::Dead);
    EXPECT_EQ(horde.ZombieCount(), 0);
}

TEST_F(ZombieTest, ASecondDeathChangesNothing) {
    AddFloor(0.f);
    Zombie& zombie = AddZombie({0.f, 0.f, 0.f});
    // A second living zombie keeps the count at 1 after the death, so a second decrement would
    // show up as 0.
    AddZombie({-2.f, 0.f, 0.f});
    Start();
    zombie.HP(0.f);
    Frames(1);
    engine::Rigidbody* hips = zombie.RagdollController->object().GetComponentInChildren<engine::Rigidbody>();
    ASSERT_NE(hips, nullptr);
    // A copy, not a reference, so a later push on the hips would make the two differ.
    const glm::vec3 velocity = hips->velocity;
    EXPECT_TRUE(zombie.SetDead());
    EXPECT_EQ(hips->velocity, velocity);  // no second push
    EXPECT_EQ(horde.ZombieCount(), 1);
}

TEST_F(ZombieTest, JumpFlagFollowsTheDistanceToTheTarget) {
    AddFloor(0.f);
    Zombie& zombie = AddZombie({0.f, 0.f, 0.f});
    Start();
    engine::SceneObject& target = scene.CreateObject("Target");
    struct Case {
        // The flag has a band with memory: it is cleared at 3.5, set at 3.6, and left as it was at
        // 6.1. The case at -3.6 shows that the side does not matter, only the distance.
        float x;
        bool before, after;
    } cases[] = {{3.5f, true, false},
                 {3.6f, false, true},
                 {6.1f, true, true},
                 {6.1f, false, false},
                 {-3.6f, false, true}};
    for (const Case& c : cases) {
        // Preset for each case, because the two at 6.1 expect to read back just this value.
        zombie.meshController->Jump(c.before);
        target.SetPosition({c.x, 0.f, 0.f});
        zombie.JumpForce(target);
        EXPECT_EQ(AnimatorBool(zombie, "Jump"), c.after) << c.x;
    }
}

TEST_F(ZombieTest, ABigZombiesRisingBodyIsLarger) {
    AddFloor(0.f);
    Enemy& enemy = AddEnemy({3.f, 0.f, 0.f});
    // Stays alive, so that the level still has an enemy after the first one dies.
    AddEnemy({30.f, 0.f, 0.f});
    Start();
    SetMax(5);
    // A chance of 1 makes the roll certain, so a single spawn is enough.
    grades->OnLevelGrades.BigZombieChanse = 1.f;
    enemy.HP(0.f);
    horde.SpawnZombieAnim(enemy);
    ZombieSpawnAnimation* body = root.GetComponentInChildren<ZombieSpawnAnimation>();
    ASSERT_NE(body, nullptr);
    EXPECT_FLOAT_EQ(body->object().localScale().x, 1.2f);
    EXPECT_TRUE(body->zombie->bigZombie);
}

}  // namespace
