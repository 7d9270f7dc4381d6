/*
 * Tests three player helpers in scenes built in code: the sensing sphere that chooses a target,
 * the screen arrow that points at an enemy out of view, and the body parts and scale that change
 * with upgrades. Each helper has a scene struct that adds the player and a floor. The sensing and
 * arrow tests place their enemies first, then call Start and run frames so that the target or
 * arrow is brought up to date. The upgrade scene starts itself once its tables are filled, and is
 * driven by LevelUp calls without running frames.
 */
#include <gtest/gtest.h>

#include <glm/gtc/quaternion.hpp>

#include "CharacterScene.h"
#include "characters/PlayerArrow.h"
#include "characters/PlayerSphere.h"
#include "characters/PlayerUpGradeMesh.h"
#include "engine/input/Screen.h"
#include "engine/render/Camera.h"
#include "engine/ui/RectTransform.h"

namespace {

// A player whose sensing sphere covers three units around it.
struct Sensing : CharacterScene {
    Player& player;
    Sensing() : player(AddPlayer()) {
        AddFloor(0.f);
        engine::SceneObject& sensor = scene.CreateObject("Sensor", &player.object());
        sensor.SetLocalPosition(glm::vec3(0.f, 1.f, 0.f));
        PlayerSphere& sphere = sensor.AddComponent<PlayerSphere>();
        sphere.radius = 3.f;
        sphere.maxDistance = 1.f;
        sphere.layerMask = engine::LayerMask::GetMask({"Character"});
    }
};

TEST(SensingSphere, NoEnemyMeansNoTarget) {
    Sensing s;
    s.Start();
    s.Frames(1);
    EXPECT_EQ(s.player.GetTarget(), nullptr);
}

TEST(SensingSphere, PicksTheNearestAndTheFirstReportedOnATie) {
    Sensing s;
    Enemy& right = s.AddEnemy(glm::vec3(2.f, 0.f, 0.f));
    Enemy& left = s.AddEnemy(glm::vec3(-2.f, 0.f, 0.f));
    // At 2.5 units this enemy is inside the sphere's radius of 3, so it counts among the three
    // sensed, but it is not the nearest.
    Enemy& far = s.AddEnemy(glm::vec3(2.5f, 0.f, 0.f));
    s.Start();
    s.Frames(1);
    EXPECT_EQ(s.player.playerSphere->enemies.size(), 3u);
    EXPECT_EQ(s.player.GetTarget(), &right);  // equal to left: reported first
    // Moving right from 2 to 2.2 units ends the tie, so left, still at 2, must become the target
    // one frame later.
    right.object().SetPosition(glm::vec3(2.2f, 0.f, 0.f));
    s.Frames(1);
    EXPECT_EQ(s.player.GetTarget(), &left);
    (void)far;
}

TEST(SensingSphere, ADeadEnemyNearestToThePlayerIsStillTheTarget) {
    Sensing s;
    Enemy& dead = s.AddEnemy(glm::vec3(1.f, 0.f, 0.f));
    s.AddEnemy(glm::vec3(2.f, 0.f, 0.f));
    s.Start();
    // The dead enemy at 1 unit still beats the living one at 2: choosing a target goes by distance
    // alone, so code that needs a living target has to check IsDead itself.
    dead.HP(0.f);
    ASSERT_TRUE(dead.IsDead());
    s.Frames(1);
    EXPECT_EQ(s.player.GetTarget(), &dead);
}

// The target arrow on a 1080 x 1920 screen, the camera 10 units in front of the level.
struct ArrowScene : CharacterScene {
    Player& player;
    PlayerArrow* arrow = nullptr;
    engine::RectTransform* graphic = nullptr;
    ArrowScene() : player(AddPlayer()) {
        AddFloor(0.f);
        engine::Screen::Set(1080, 1920);
        engine::SceneObject& camera = scene.CreateObject("Camera");
        camera.SetPosition(glm::vec3(0.f, 2.f, -10.f));
        camera.AddComponent<engine::Camera>();
        engine::SceneObject& hud = scene.CreateObject("Arrow");
        engine::SceneObject& g = scene.CreateObject("Graphic", &hud);
        graphic = &g.AddComponent<engine::RectTransform>();
        arrow = &hud.AddComponent<PlayerArrow>();
        arrow->arrowRectTransform.Reset(graphic);
    }
    // Screen position of the graphic's own origin in pixels. The third component is 1 so that the
    // translation in the matrix applies.
    glm::vec2 ArrowAt() const { return glm::vec2(graphic->localToScreen() * glm::vec3(0.f, 0.f, 1.f)); }
    // The graphic is a child of the object that holds PlayerArrow, so switching it off leaves the
    // component active and able to show it again.
    bool Shown() const { return graphic->object().activeSelf(); }
};

TEST(TargetArrow, PinsToTheEdgeTowardsAnOffScreenEnemy) {
    ArrowScene s;
    s.AddEnemy(glm::vec3(-100.f, 100.f, 0.f));
    s.Start();
    EXPECT_EQ(PlayerArrow::Instance(), s.arrow);
    // Enough frames for a gradual turn to finish before the rotation is measured.
    s.Frames(120);
    ASSERT_TRUE(s.Shown());
    // The enemy is far to the left and far up, so both coordinates are clamped 10 pixels inside
    // the screen: x = 10 and y = 1920 - 10 = 1910, with y growing upwards.
    EXPECT_NEAR(s.ArrowAt().x, 10.f, 1e-3f);
    EXPECT_NEAR(s.ArrowAt().y, 1920.f - 10.f, 1e-3f);
    // Pointing up-left: atan2 of 135 degrees plus the 90 degree offset.
    const glm::quat wanted = glm::angleAxis(glm::radians(225.f), glm::vec3(0.f, 0.f, 1.f));
    // A quaternion and its negative describe the same rotation, so the absolute dot product is
    // compared with 1.
    EXPECT_NEAR(std::abs(glm::dot(s.graphic->object().rotation(), wanted)), 1.f, 1e-4f);
}

TEST(TargetArrow, SitsAtTheTargetsChestHeightClearOfTheFloorLineAboveIt) {
    ArrowScene s;
    Enemy& enemy = s.AddEnemy(glm::vec3(-6.f, 4.f, 0.f));  // just off the left edge, a floor up
    s.Start();
    s.Frames(1);
    ASSERT_TRUE(s.Shown());
    const engine::Camera& camera = *engine::Camera::main();
    const float chest = camera.WorldToScreenPoint(enemy.ChestPosition()).y;
    const float feet = camera.WorldToScreenPoint(enemy.object().position()).y;
    EXPECT_NEAR(s.ArrowAt().y, chest, 1e-3f);
    EXPECT_GT(chest - feet, 100.f) << "well clear of the floor line the feet stand on";
}

TEST(TargetArrow, HidesWhenTheEnemyIsOnScreenOrDead) {
    ArrowScene s;
    Enemy& enemy = s.AddEnemy(glm::vec3(-100.f, 0.f, 0.f));
    s.Start();
    s.Frames(1);
    EXPECT_TRUE(s.Shown());
    enemy.object().SetPosition(glm::vec3(1.f, 0.f, 0.f));
    s.Frames(1);
    EXPECT_FALSE(s.Shown());
    enemy.object().SetPosition(glm::vec3(-100.f, 0.f, 0.f));
    s.Frames(1);
    // The arrow must be back before the enemy is killed; otherwise the last check could pass
    // because of the earlier hiding and not because of the death.
    ASSERT_TRUE(s.Shown());
    enemy.HP(0.f);
    s.Frames(1);
    EXPECT_FALSE(s.Shown());
}

// Two switchable parts and three stages: nothing, claws (no word on teeth), claws and teeth.
struct UpgradeScene : CharacterScene {
    Player& player;
    PlayerUpGradeMesh* look = nullptr;
    engine::SceneObject* claws = nullptr;
    engine::SceneObject* teeth = nullptr;
    UpgradeScene() : player(AddPlayer()) {
        AddFloor(0.f);
        engine::SceneObject& o = scene.CreateObject("Look", &player.object());
        claws = &scene.CreateObject("Claws", &o);
        teeth = &scene.CreateObject("Teeth", &o);
        look = &o.AddComponent<PlayerUpGradeMesh>();
        look->upGradeMeshTiles = {{CharacterUpgrade::Claws, claws}, {CharacterUpgrade::Teeth, teeth}};
        // Each entry holds the part switches of one stage and the scale of the whole player at
        // that stage.
        look->upGradeDataLists = {
            {{{CharacterUpgrade::Claws, false}, {CharacterUpgrade::Teeth, false}}, 1.f},
            {{{CharacterUpgrade::Claws, true}}, 1.1f},
            {{{CharacterUpgrade::Claws, true}, {CharacterUpgrade::Teeth, true}}, 1.2f},
        };
        Start();
    }
};

TEST(UpgradeLook, ANewStageEveryFiveUpgradesAndTheLastKept) {
    // The stage index is upgrades / 5 in whole numbers, capped at the last entry: 4 gives 0, 5
    // gives 1, 10 gives 2, and 40 gives 8, which is held at 2.
    const struct {
        int upgrades;
        bool claws, teeth;
        float scale;
    } cases[] = {{0, false, false, 1.f},
                 {4, false, false, 1.f},
                 {5, true, false, 1.1f},
                 {10, true, true, 1.2f},
                 {40, true, true, 1.2f}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.upgrades);
        // A new scene for each case, because LevelUp adds to the level and cannot be undone.
        UpgradeScene s;
        EXPECT_EQ(PlayerUpGradeMesh::Instance(), s.look);
        for (int i = 0; i < c.upgrades; ++i) s.look->LevelUp();
        EXPECT_EQ(s.look->level, c.upgrades);
        EXPECT_EQ(s.claws->activeSelf(), c.claws);
        EXPECT_EQ(s.teeth->activeSelf(), c.teeth);
        EXPECT_FLOAT_EQ(s.player.object().localScale().x, c.scale);
        EXPECT_FLOAT_EQ(s.player.GetScale().y, c.scale);
    }
}

TEST(UpgradeLook, APartAStageDoesNotMentionKeepsItsState) {
    UpgradeScene s;
    // Four upgrades stay in the first stage, so the teeth switched on by hand are touched next by
    // the fifth. If a part missing from the list were taken as false, they would go off here.
    for (int i = 0; i < 4; ++i) s.look->LevelUp();
    s.teeth->SetActive(true);
    s.look->LevelUp();  // into the middle stage, which names claws only
    EXPECT_TRUE(s.teeth->activeSelf());
}

}  // namespace
