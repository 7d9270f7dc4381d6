/*
 * Follows an ordinary guard through its life: patrol, noticing, aiming, shooting, being hit, dying
 * and rising as a zombie. The tests place characters, call Start(), then advance the game by
 * frames or seconds and read state, animator flags and health. Values that start-up reads, such as
 * an enemy's worth, are set before Start(), and moving the player by hand stands in for walking
 * into or out of sight. Extra health keeps the player alive, so that a shot shows as lost health
 * and not as a lost level.
 */
#include <gtest/gtest.h>

#include "../horde/HordeScene.h"
#include "enemies/EnemyWayPoint.h"
#include "engine/ui/Text.h"
#include "enemies/EnemyWayPointHandler.h"
#include "horde/ZombieSpawnAnimation.h"
#include "engine/input/Screen.h"
#include "engine/render/Camera.h"

namespace {

struct EnemyTest : ::testing::Test, HordeScene {
    float X(const engine::Component& c) const { return c.object().position().x; }
};

TEST_F(EnemyTest, PatrolHeadsRightFirstPausesTwoSecondsAndTurnsBack) {
    AddFloor(0.f);
    AddPlayer({-40.f, 0.f, 0.f});
    Enemy& enemy = AddEnemy({0.f, 0.f, 0.f});  // waypoints 3 to either side, ToLeft false
    Start();
    EnemyWayPointHandler& patrol = *enemy.EnemyController()->wayPointHandler;
    EXPECT_EQ(patrol.currentPoint, patrol.WayPointRight);
    int frames = 0;
    // The cap of 300 frames ends the loop if the guard never arrives; the assertion after it then
    // reports that.
    while (!patrol.staying && frames < 300) {
        Frames(1);
        ++frames;
    }
    ASSERT_TRUE(patrol.staying);
    EXPECT_NEAR(X(enemy), 3.f, 0.2f);
    // The next goal is already chosen when the pause begins, not when it ends.
    EXPECT_EQ(patrol.currentPoint, patrol.WayPointLeft);
    EXPECT_NEAR(patrol.WayPointRight->object().position().x, 3.f, 1e-4f);  // markers hold still
    const float pausedAt = X(enemy);
    // 1.95 s is still inside the two-second pause; the further 0.2 s goes past its end, and a
    // smaller x means it walks left.
    Play(1.95f);
    EXPECT_FLOAT_EQ(X(enemy), pausedAt);
    Play(0.2f);
    EXPECT_LT(X(enemy), pausedAt);
}

TEST_F(EnemyTest, EachEnemyWalksAtItsOwnConstantSpeed) {
    AddFloor(0.f);
    Enemy& a = AddEnemy({0.f, 0.f, 0.f});
    Enemy& b = AddEnemy({20.f, 0.f, 0.f});
    Start();
    const float speedA = a.EnemyController()->GetOnFloorSpeed();
    // The speeds are drawn at random per enemy, and both must lie close to the same base value.
    EXPECT_NE(speedA, b.EnemyController()->GetOnFloorSpeed());
    EXPECT_GE(speedA, 5.f);
    EXPECT_LE(speedA, 7.f);
    Frames(5);
    // An unchanged value after five frames shows that the speed is drawn once and not anew each
    // frame.
    EXPECT_FLOAT_EQ(a.EnemyController()->GetOnFloorSpeed(), speedA);
}

TEST_F(EnemyTest, ThePlayerInSightIsShotAtAndLeavingResumesThePatrol) {
    AddFloor(0.f);
    Player& player = AddPlayer({-30.f, 0.f, 0.f});
    Enemy& enemy = AddEnemy({0.f, 0.f, 0.f});
    Start();
    player.HPController->AddHP(1000.f);
    Frames(2);
    EXPECT_EQ(enemy.State(), EnemyState::Walking);
    player.object().SetPosition({-4.f, 0.f, 0.f});
    Frames(3);
    EXPECT_EQ(enemy.State(), EnemyState::SeeEnemy);
    EXPECT_EQ(enemy.Target(), &player);
    EXPECT_FALSE(AnimatorBool(enemy, "Shooting")) << "it aims first";
    Play(Enemy::kAimTime);
    EXPECT_TRUE(AnimatorBool(enemy, "Shooting"));
    // A shooting guard stands still, so its place must not change until the player has gone.
    const float stoodAt = X(enemy);
    Frames(5);
    EXPECT_FLOAT_EQ(X(enemy), stoodAt);

    player.object().SetPosition({-30.f, 0.f, 0.f});
    Frames(3);
    EXPECT_EQ(enemy.State(), EnemyState::Walking);
    EXPECT_FALSE(AnimatorBool(enemy, "Shooting"));
    EXPECT_NE(X(enemy), stoodAt);
}

TEST_F(EnemyTest, AGuardShowsItsAlertAndAimsInViewBeforeItsFirstShot) {
    // The narrow upright picture is what limits the view to about 4.9 units either side.
    engine::Screen::Set(540, 960);
    AddFloor(0.f);
    Player& player = AddPlayer({-30.f, 0.f, 0.f});
    Enemy& enemy = AddEnemy({0.f, 0.f, 0.f});
    // The player's camera, looking along +z from 15 units in front of the floor (about 4.9 units
    // either side), first centred far to the left of the guard.
    engine::SceneObject& eye = scene.CreateObject("Camera", &root);
    // Centred at -20, the camera sees roughly -24.9 to -15.1, so the guard at 0 is outside.
    eye.SetPosition({-20.f, 1.f, -15.f});
    eye.AddComponent<engine::Camera>();
    Start();
    player.HPController->AddHP(1000.f);
    const float full = player.HP();
    ASSERT_NE(enemy.alertMark, nullptr);
    EXPECT_FALSE(enemy.alertMark->activeSelf());

    player.object().SetPosition({-4.f, 0.f, 0.f});  // in its sight, but the guard is off screen
    // Two seconds is well over the aim time, so aiming must not advance while the guard is out of
    // the picture.
    Play(2.f);
    EXPECT_EQ(enemy.State(), EnemyState::SeeEnemy);
    EXPECT_TRUE(enemy.alertMark->activeSelf());
    EXPECT_FALSE(AnimatorBool(enemy, "Shooting"));
    EXPECT_FLOAT_EQ(player.HP(), full) << "no shot from out of view";

    // Centred at -2, the view reaches from about -6.9 to 2.9 and takes in the guard.
    eye.SetPosition({-2.f, 1.f, -15.f});  // the guard comes into the picture
    // Stops 0.05 s short of the full aim, which therefore has to start from nothing when the guard
    // comes into view.
    Play(Enemy::kAimTime - 0.05f);
    EXPECT_FLOAT_EQ(player.HP(), full) << "it aims for at least half a second first";
    // Covers the rest of the aim, the shooting clip and the flight of the bullet.
    Play(1.5f);
    EXPECT_LT(player.HP(), full);

    player.object().SetPosition({-30.f, 0.f, 0.f});
    Frames(3);
    EXPECT_FALSE(enemy.alertMark->activeSelf());

    player.object().SetPosition({-4.f, 0.f, 0.f});
    Frames(3);
    ASSERT_TRUE(enemy.alertMark->activeSelf());
    level.SetLose();
    Frames(1);
    EXPECT_FALSE(enemy.alertMark->activeSelf()) << "no warning left over the lose screen";
    // The screen size is set by a static call and is not part of this scene, so it is put back by
    // hand.
    engine::Screen::Set(0, 0);
}

TEST_F(EnemyTest, AHitTurnsTheGunOnThePlayerUnlessThePlayerIsOnAnotherFloor) {
    AddFloor(0.f);
    AddFloor(5.f);
    Player& player = AddPlayer({-30.f, 0.f, 0.f});
    Enemy& enemy = AddEnemy({0.f, 0.f, 0.f});
    Start();
    player.HPController->AddHP(1000.f);
    // Room for two hits of 1 without killing the guard.
    enemy.HPController->AddHP(10.f);
    enemy.HP(enemy.HP() - 1.f);
    // Checked before any frame has run: the hit itself changes the state, without waiting for
    // sight.
    EXPECT_EQ(enemy.State(), EnemyState::SeeEnemy);
    Frames(1);
    EXPECT_EQ(enemy.State(), EnemyState::SeeEnemy);  // same floor, however far

    player.object().SetPosition({-30.f, 5.f, 0.f});
    // The hit comes while the player stands on the upper floor, so the guard may turn to it
    // briefly but must have dropped it two frames later.
    enemy.HP(enemy.HP() - 1.f);
    Frames(2);
    EXPECT_EQ(enemy.State(), EnemyState::Walking);
    EXPECT_EQ(enemy.Target(), nullptr);
}

TEST_F(EnemyTest, EveryEnemyTemplateShowsItsWorthOverItUntilItDies) {
    AddFloor(0.f);
    struct Case {
        const char* path;
        int xp;  // as a level may set it
    } cases[] = {{kEnemy, 100}, {kBigEnemy, 100}, {kBigEnemy, 300}};
    std::vector<Enemy*> enemies;
    for (size_t i = 0; i < std::size(cases); ++i) {
        Enemy& enemy = AddEnemy({10.f * float(i), 0.f, 0.f}, cases[i].path);
        // Set before Start() so that the label shows it: 300 must read "300 XP" and not the 100 of
        // the other cases.
        enemy.XPPerUnit = cases[i].xp;
        enemies.push_back(&enemy);
    }
    AddEnemy({40.f, 0.f, 0.f});  // keeps the level running
    Start();
    for (size_t i = 0; i < std::size(cases); ++i) {
        Enemy& enemy = *enemies[i];
        SCOPED_TRACE(cases[i].path);
        ASSERT_NE(enemy.xpText.get(), nullptr);
        EXPECT_EQ(enemy.xpText->text, std::to_string(cases[i].xp) + " XP");
        EXPECT_TRUE(enemy.xpText->object().activeInHierarchy());
        enemy.HP(0.f);
    }
    Play(0.5f);
    // The label is shrunk to nothing, not removed, so its pointer can still be read after the
    // death.
    for (Enemy* enemy : enemies) EXPECT_EQ(enemy->xpText->object().localScale(), glm::vec3(0.f));
}

TEST_F(EnemyTest, DeathPaysOnceWinsAtOnceAndRisesOnlyOnce) {
    AddFloor(0.f);
    Enemy& enemy = AddEnemy({0.f, 0.f, 0.f});
    Start();
    SetMax(5);
    enemy.HP(0.f);
    // No frame has run since the last enemy's health reached 0, so the win is decided within that
    // call.
    EXPECT_TRUE(level.Win);
    EXPECT_TRUE(enemy.IsDead());
    const float xp = XPHandler::Instance()->XP();
    // A second death is refused with false and must add no XP.
    EXPECT_FALSE(enemy.SetDead());
    EXPECT_FLOAT_EQ(XPHandler::Instance()->XP(), xp);

    // Three requests to rise, by two routes, must end in one spawn animation and one zombie.
    horde.RespawnEnemy(enemy);
    horde.RespawnEnemy(enemy);
    enemy.StartRespawnAnimation();
    EXPECT_TRUE(level.IsOnRespawnAnim());
    // Long enough for the rising to finish: the body is then switched off and the level no longer
    // waits for it.
    Play(0.6f);
    EXPECT_FALSE(enemy.object().activeSelf());
    EXPECT_FALSE(level.IsOnRespawnAnim());
    EXPECT_EQ(root.GetComponentsInChildren<ZombieSpawnAnimation>(true).size(), 1u);
    EXPECT_EQ(horde.ZombieCount(), 1);
}

}  // namespace
