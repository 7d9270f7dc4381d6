/*
 * Checks when a character may start an attack, what its blow does on landing, and which enemies
 * the combat volume takes on. Most tests build a scene, call Attack or OnTriggerStay by hand, then
 * read the stored target and the animator's "Attack" flag. Blows are mostly delivered by calling
 * DamageFrame directly, so no frames need to run; one test turns the animation module on and lets
 * the clip deliver them. Target() filters on reading while target.get() gives the stored pointer,
 * and several checks depend on that difference.
 */
#include <gtest/gtest.h>

#include <cmath>

#include <glm/gtc/quaternion.hpp>

#include "CharacterScene.h"
#include "characters/AttackController.h"

namespace {

// A character with the plain (zombie) attack controller.
class Brawler : public Character {
public:
    void Init() override {
        Character::Init();
        InitHP();
        CreateAttackController();
    }
    void CreateAttackController() override {
        attackController = std::make_unique<AttackController>(defaultStats, this);
        BindAnimationFeedback();
    }
};

// The player at the origin with its body facing +x, and one enemy.
struct Duel : CharacterScene {
    Player& player;
    Enemy& enemy;
    // The members are initialised in declaration order after the base scene, so the scene exists
    // before AddPlayer and AddEnemy use it. Start runs once the floor and both characters are
    // there, and the player is turned after that.
    explicit Duel(glm::vec3 enemyAt = glm::vec3(1.f, 0.f, 0.f), uint32_t modules = engine::Modules::None)
        : CharacterScene(modules), player(AddPlayer()), enemy(AddEnemy(enemyAt)) {
        AddFloor(0.f);
        Start();
        FaceRight(player);
    }
    // A quarter turn about +y carries +z onto +x, so an unrotated character faces +z.
    static void FaceRight(Character& c) { c.SetRotation(glm::angleAxis(glm::radians(90.f), glm::vec3(0.f, 1.f, 0.f))); }
    bool Attacking(Character& c) { return c.AnimationController->animator()->GetBool("Attack"); }
};

TEST(CharacterTarget, DeadOrInactiveTargetsReadAsNoneButStayStored) {
    Duel s;
    s.player.Target(&s.enemy);
    EXPECT_EQ(s.player.Target(), &s.enemy);
    s.enemy.object().SetActive(false);
    EXPECT_EQ(s.player.Target(), nullptr);
    // The filter works at reading time: the pointer itself survives, so nothing here may treat a
    // null Target() as a cleared target.
    EXPECT_EQ(s.player.target.get(), &s.enemy);
    s.enemy.object().SetActive(true);
    // Written straight into the state, so health and the other effects of a death stay out of this
    // check.
    s.enemy.CharacterMovingState = CharacterMovingState::Dead;
    EXPECT_EQ(s.player.Target(), nullptr);
    EXPECT_EQ(s.player.target.get(), &s.enemy);
}

TEST(CharacterTarget, ClearingTheTargetStopsTheAttackPoseAtOnce) {
    Duel s;
    s.player.Attack(&s.enemy);
    ASSERT_TRUE(s.Attacking(s.player));
    s.player.Target(nullptr);
    // No frame has run since the target was cleared, so the setter itself must drop the flag.
    EXPECT_FALSE(s.Attacking(s.player));
}

TEST(PlayerAttack, OnlyInFrontAndWithinRange) {
    const struct {
        float distance, degreesFromFacing;
        bool attacks;
    } cases[] = {{1.5f, 0.f, true},  {1.51f, 0.f, false}, {1.f, 90.f, true},
                 {1.f, 91.f, false}, {1.f, -90.f, true},  {1.f, 180.f, false}};
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << c.distance << " at " << c.degreesFromFacing);
        const float a = glm::radians(c.degreesFromFacing);
        // With the player facing +x, the angle is measured from that axis: 1 unit at 90 degrees
        // puts the enemy at about (0, 0, 1), right beside the player. A new Duel for each case
        // keeps an earlier target or flag from leaking in.
        Duel s(glm::vec3(c.distance * std::cos(a), 0.f, c.distance * std::sin(a)));
        s.player.Attack(&s.enemy);
        EXPECT_EQ(s.Attacking(s.player), c.attacks);
    }
}

TEST(PlainAttack, ReachEndsBeyondFourUnits) {
    // The brawler is not turned between the runs, so distance is the one thing that varies: 4.0 is
    // still in reach, 4.01 is not.
    for (const float distance : {4.0f, 4.01f}) {
        CharacterScene s;
        s.AddFloor(0.f);
        engine::SceneObject& o = s.AddCharacterRoot("Brawler", glm::vec3(0.f));
        Brawler& brawler = o.AddComponent<Brawler>();
        s.AddBody<PlayerMeshController, AnimationFeedback>(o);
        Enemy& enemy = s.AddEnemy(glm::vec3(distance, 0.f, 0.f));
        s.Start();
        brawler.Attack(&enemy);
        EXPECT_EQ(brawler.AnimationController->animator()->GetBool("Attack"), distance <= 4.0f) << distance;
    }
}

TEST(PlayerAttack, AKillingHitEndsTheAttackAndClearsTheTarget) {
    Duel s;
    s.player.Attack(&s.enemy);
    // An enemy starts with 1 HP (adding 4 gives 5 elsewhere) and the player's hit takes 1, so a
    // single blow kills.
    s.player.attackController->DamageFrame();
    EXPECT_TRUE(s.enemy.IsDead());
    EXPECT_EQ(s.player.target.get(), nullptr);
    EXPECT_FALSE(s.Attacking(s.player));
}

TEST(PlainAttack, AHitOnAnAlreadyDeadTargetDealsNothingAndClearsIt) {
    CharacterScene s;
    s.AddFloor(0.f);
    engine::SceneObject& o = s.AddCharacterRoot("Brawler", glm::vec3(0.f));
    Brawler& brawler = o.AddComponent<Brawler>();
    s.AddBody<PlayerMeshController, AnimationFeedback>(o);
    Enemy& enemy = s.AddEnemy(glm::vec3(1.f, 0.f, 0.f));
    s.Start();
    enemy.AddHP(4.f);  // 5 of 5
    brawler.Attack(&enemy);
    // Setting the state after Attack leaves the health at 5, so a blow that still dealt damage
    // would show up as a lower number.
    enemy.CharacterMovingState = CharacterMovingState::Dead;  // another attacker was faster
    brawler.attackController->DamageFrame();
    EXPECT_FLOAT_EQ(enemy.HP(), 5.f);
    EXPECT_EQ(brawler.target.get(), nullptr);
    EXPECT_FALSE(brawler.AnimationController->animator()->GetBool("Attack"));
}

TEST(PlayerAttack, AHitOnATargetBehindOrGoneOnlyStopsTheSwing) {
    Duel s;
    s.enemy.AddHP(4.f);
    s.player.Attack(&s.enemy);
    Duel::FaceRight(s.enemy);
    // The player now looks along -x with the enemy at +x, 180 degrees off. The facing is thus
    // tested again when the blow lands, not just when the attack starts.
    s.player.SetRotation(glm::angleAxis(glm::radians(-90.f), glm::vec3(0.f, 1.f, 0.f)));  // turned away
    s.player.attackController->DamageFrame();
    EXPECT_FLOAT_EQ(s.enemy.HP(), 5.f);
    EXPECT_FALSE(s.Attacking(s.player));
    // Unlike after a kill, the living enemy stays stored as the target.
    EXPECT_EQ(s.player.target.get(), &s.enemy);
}

TEST(PlayerAttack, TheClipsHitFrameDealsTheDamage) {
    // The animation module is on here, so the damage must come from the running clip; the test
    // never calls DamageFrame itself.
    Duel s({1.f, 0.f, 0.f}, engine::Modules::Animation);
    s.enemy.AddHP(99.f);  // 100
    s.player.Attack(&s.enemy);
    s.Frames(20);  // about 0.33 s: the blow of the first swing has landed
    EXPECT_FLOAT_EQ(s.enemy.HP(), 99.f);
    s.Frames(36);  // one more swing of 0.6 s
    EXPECT_FLOAT_EQ(s.enemy.HP(), 98.f);
}

TEST(CombatVolume, AttacksLivingEnemiesThatStayInside) {
    Duel s;
    CombatTrigger* combat = s.player.CombatTrigger.get();
    ASSERT_NE(combat, nullptr);
    // The overlap is reported by hand, since this scene runs without physics. One call is enough
    // to both store the target and start the attack.
    combat->OnTriggerStay(*s.enemy.Collider);
    EXPECT_EQ(s.player.Target(), &s.enemy);
    EXPECT_TRUE(s.Attacking(s.player));
}

TEST(CombatVolume, IgnoresStaysWhilePausedOrInAnAnimationOrWithoutAnEnemy) {
    Duel s;
    CombatTrigger& combat = *s.player.CombatTrigger;
    s.level.SetPause(true);
    combat.OnTriggerStay(*s.enemy.Collider);
    EXPECT_EQ(s.player.target.get(), nullptr);
    // Each obstacle is lifted before the next is tried; otherwise a later stay could be ignored
    // for the earlier reason and prove nothing.
    s.level.SetPause(false);
    s.player.StartAnimation();
    combat.OnTriggerStay(*s.enemy.Collider);
    EXPECT_EQ(s.player.target.get(), nullptr);
    s.player.ExitAnimation();
    combat.OnTriggerStay(*s.player.Collider);  // a character that is no enemy
    EXPECT_EQ(s.player.target.get(), nullptr);
}

TEST(CombatVolume, ADeadEnemyWaitsWhileTheHordeIsFull) {
    Duel s;  // no horde-size track: the horde has no room
    // Killed through its health this time, so the enemy goes through a real death before the
    // volume sees it.
    s.enemy.HP(0.f);
    ASSERT_TRUE(s.enemy.IsDead());
    s.player.CombatTrigger->OnTriggerStay(*s.enemy.Collider);
    EXPECT_FALSE(s.enemy.IsDeadAnimation());
    EXPECT_EQ(s.player.target.get(), nullptr);
}

}  // namespace
