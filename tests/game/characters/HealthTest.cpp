/*
 * Checks what a write to a character's health sets off: the hit effect, death, the ragdoll, the
 * lost level and the health bar. Dummy counts calls to OnTakeDamage and SetDead, so a test can
 * write HP and read how often each hook ran. The other tests use the real Player, whose death also
 * ends a running level. Characters start with 1 HP and AddHP raises current and maximum health
 * together, which gives the fixtures their round numbers.
 */
#include <gtest/gtest.h>

#include "CharacterScene.h"
#include "characters/HPController.h"

namespace {

// Counts hit effects and deaths; otherwise the base character.
class Dummy : public Character {
public:
    int hits = 0;
    int deaths = 0;
    void Init() override {
        Character::Init();
        InitHP();
        CreateAttackController();
    }
    void CreateAttackController() override {}
    // Counts in place of the base effect, whereas SetDead counts and then calls the base, because
    // the tests need the real death to happen.
    void OnTakeDamage() override { ++hits; }
    bool SetDead() override {
        ++deaths;
        return Character::SetDead();
    }
};

struct HealthTest : CharacterScene {
    Dummy& dummy;
    // MakeDummy runs while the dummy reference is still unbound, so it may use the base scene but
    // must not touch that member.
    HealthTest() : dummy(MakeDummy()) {
        AddFloor(0.f);
        Start();
        dummy.AddHP(9.f);  // 10 of 10
    }
    Dummy& MakeDummy() {
        engine::SceneObject& o = AddCharacterRoot("Dummy", glm::vec3(0.f));
        Dummy& d = o.AddComponent<Dummy>();
        AddBody<PlayerMeshController, AnimationFeedback>(o);
        return d;
    }
};

// One write to a character with 10 HP: the value written, the health expected afterwards and the
// expected number of hook calls.
struct HpWrite {
    float value;
    float stored;
    int hits;
    int deaths;
};

// Carries just the parameter. HealthTest is a plain scene and not a gtest fixture, so the test
// body builds it.
class HealthWrites : public ::testing::WithParamInterface<HpWrite>, public ::testing::Test {};

TEST_P(HealthWrites, HitEffectOnlyWhenLowerAndDeathAtZero) {
    HealthTest s;
    const HpWrite c = GetParam();
    s.dummy.HP(c.value);
    // The maximum is no upper bound for a write: 12 on a maximum of 10 is stored as 12.
    EXPECT_FLOAT_EQ(s.dummy.HP(), c.stored);
    EXPECT_EQ(s.dummy.hits, c.hits);
    EXPECT_EQ(s.dummy.deaths, c.deaths);
    EXPECT_EQ(s.dummy.IsDead(), c.deaths > 0);
}

INSTANTIATE_TEST_SUITE_P(Cases, HealthWrites,
                         ::testing::Values(HpWrite{10.f, 10.f, 0, 0},   // equal: no hit effect
                                           HpWrite{12.f, 12.f, 0, 0},   // above: no hit effect
                                           HpWrite{4.f, 4.f, 1, 0},     // lower, alive
                                           HpWrite{0.f, 0.f, 1, 1},     // exactly zero kills
                                           HpWrite{-3.f, 0.f, 1, 1}));  // below zero stored as zero

TEST(HPControllerTest, AddHPRaisesBothAndSetHPClampsAtZero) {
    // Works without an owner. Health goes 10, 3, then 8 of 15, since AddHP lifts the maximum as
    // well; RespawnHP later fills up to that raised 15.
    HPController hp(nullptr, 10.f);
    hp.SetHP(3.f);
    hp.AddHP(5.f);
    EXPECT_FLOAT_EQ(hp.GetHP(), 8.f);
    EXPECT_FLOAT_EQ(hp.maxHP, 15.f);
    hp.SetHP(-2.f);
    EXPECT_FLOAT_EQ(hp.GetHP(), 0.f);
    hp.RespawnHP();
    EXPECT_FLOAT_EQ(hp.GetHP(), 15.f);
}

TEST(CharacterDeath, TurnsTheBodyIntoALiveRagdollPushedUpAndBack) {
    HealthTest s;
    s.dummy.HP(0.f);
    Dummy& d = s.dummy;
    // The character's own collider, body and animator all leave play, and the bones below take
    // over.
    EXPECT_FALSE(d.Collider->enabled());
    EXPECT_TRUE(d.RB->isKinematic());
    EXPECT_FALSE(d.AnimationController->animator()->enabled());
    ASSERT_EQ(d.RagdollController->colliders.size(), 2u);
    // No frame has run since the death, so gravity has not yet changed the velocities and the pure
    // impulse can be compared.
    for (auto& bone : d.RagdollController->colliders) {
        EXPECT_TRUE(bone->Collider->enabled());
        EXPECT_FALSE(bone->RB->isKinematic());
        EXPECT_TRUE(bone->RB->useGravity);
        // An impulse of 12 x (0, 1, -1) on a body of mass 1.
        EXPECT_NEAR(bone->RB->velocity.y, 12.f, 1e-4f);
        EXPECT_NEAR(bone->RB->velocity.z, -12.f, 1e-4f);
    }
}

TEST(CharacterDeath, EveryLaterWriteAtZeroDiesAgain) {
    HealthTest s;
    s.dummy.HP(0.f);
    // Zero is not lower than zero, so there is no second hit effect, but death runs again.
    // Whatever SetDead does must therefore bear being repeated.
    s.dummy.HP(0.f);
    EXPECT_EQ(s.dummy.deaths, 2);
    EXPECT_EQ(s.dummy.hits, 1);
}

TEST(PlayerDeath, LosesTheRunningLevel) {
    CharacterScene s;
    s.AddFloor(0.f);
    Player& player = s.AddPlayer();
    s.Start();
    player.HP(0.f);
    // Ended without a win, which is what tells a loss from a victory.
    EXPECT_FALSE(s.level.LevelStarted());
    EXPECT_FALSE(s.level.Win);
}

TEST(PlayerDeath, AfterTheWinStillFallsButDoesNotLose) {
    CharacterScene s;
    s.AddFloor(0.f);
    Player& player = s.AddPlayer();
    s.Start();
    s.level.LevelWin();
    // The level is already over, so the death must leave Win as it is while the ragdoll still goes
    // live.
    player.HP(0.f);
    EXPECT_TRUE(s.level.Win);
    EXPECT_TRUE(player.IsDead());
    EXPECT_FALSE(player.RagdollController->colliders.front()->RB->isKinematic());
}

TEST(HealthBar, FollowsTheHealthAndHidesOnDeath) {
    CharacterScene s;
    s.AddFloor(0.f);
    Player& player = s.AddPlayer();
    UIHpBar& bar = s.AddHpBar(player.object());
    s.Start();
    player.AddHP(3.f);  // 4 of 4
    player.HP(1.f);
    // 1 of 4 HP fills a quarter of the bar.
    EXPECT_FLOAT_EQ(bar.filled->fillAmount, 0.25f);
    player.HP(-2.f);
    EXPECT_FLOAT_EQ(bar.filled->fillAmount, 0.f);
    EXPECT_FALSE(bar.background->object().activeSelf());
}

TEST(CharacterWin, DancesAndHidesTheBar) {
    CharacterScene s(engine::Modules::Animation);
    s.AddFloor(0.f);
    Player& player = s.AddPlayer();
    UIHpBar& bar = s.AddHpBar(player.object());
    s.Start();
    s.Frames(2);
    s.level.LevelWin();
    // One frame after the win is enough for the animator to be in the dance.
    s.Frames(1);
    EXPECT_TRUE(player.AnimationController->animator()->IsInState("Dance"));
    EXPECT_FALSE(bar.background->object().activeSelf());
}

}  // namespace
