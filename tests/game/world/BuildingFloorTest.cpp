/*
 * Covers a building that trades two zombies of the horde for its two hidden figures.
 * StartAnimation marks the building as looted, takes the zombies out of the horde and moves them
 * under the building; when their bones have reached those of the figures, the zombies are hidden,
 * the figures appear and the particles play. A door trigger starts this, but not while the horde
 * has fewer than two zombies. The fixture gives figures and zombies the same one-bone skeleton so
 * that the landing can be measured.
 */
#include <gtest/gtest.h>

#include "WorldTestUtil.h"
#include "characters/Player.h"
#include "characters/RagdollController.h"
#include "engine/core/Log.h"
#include "engine/render/ParticleSystem.h"
#include "engine/tween/Tweens.h"
#include "game/world/BuildingFloor.h"
#include "game/world/BuildingFloorTrigger.h"
#include "game/world/BuildingFloorZombie.h"
#include "horde/Zombie.h"
#include "horde/ZombieBones.h"
#include "horde/ZombieHandler.h"

namespace {

// A running level with a building floor of two figures and a horde of bare zombies.
struct BuildingFloorTest : ::testing::Test, SceneFixture {
    engine::LogCapture log;
    LevelBuilder build{scene};
    Floor& floor = build.AddFloor(0.f);
    engine::SceneObject& root = scene.CreateObject("Building", &floor.object());
    BuildingFloor& building = root.AddComponent<BuildingFloor>();
    engine::ParticleSystem* burst = nullptr;
    std::vector<Zombie*> zombies;

    BuildingFloorTest() : SceneFixture(engine::Modules::Tweens) {
        // Away from the horde at the origin, so the bones have a real distance to cover and cannot
        // match by chance.
        root.SetPosition({5.f, 0.f, 0.f});
        for (int i = 0; i < 2; ++i) {
            engine::SceneObject& figure = scene.CreateObject("Figure", &root);
            figure.SetLocalPosition({float(i), 0.f, 1.f});
            figure.AddComponent<BuildingFloorZombie>();
            Bones(figure);
            building.Zombies.emplace_back(figure.GetComponent<BuildingFloorZombie>());
        }
        burst = &scene.CreateObject("Burst", &root).AddComponent<engine::ParticleSystem>();
        building.particles.emplace_back(burst);
    }
    // Gives the owner a skeleton of one bone, one unit above it. Figures and zombies both use it,
    // so index 0 means the same bone on either side when the landing is compared.
    static ZombieBones& Bones(engine::SceneObject& owner) {
        ZombieBones& bones = owner.AddComponent<ZombieBones>();
        engine::SceneObject& hips = owner.scene().CreateObject("Hips", &owner);
        hips.SetLocalPosition({0.f, 1.f, 0.f});
        bones.transforms.emplace_back(&hips);
        return bones;
    }
    void Start(int hordeSize) {
        for (int i = 0; i < hordeSize; ++i) {
            engine::SceneObject& o = scene.CreateObject("Zombie", &build.root);
            Zombie& zombie = o.AddComponent<Zombie>();
            engine::SceneObject& model = scene.CreateObject("Model", &o);
            // The ragdoll and the bones sit on a child model and not on the zombie's own object,
            // so they are linked by hand.
            zombie.RagdollController = &model.AddComponent<RagdollController>();
            zombie.zombieBones = &Bones(model);
            // Numbered from 1 in the order of creation; the tests expect the first two of the list
            // to be the ones taken.
            zombie.Number = i + 1;
            zombies.push_back(&zombie);
        }
        // Added once all zombies are in place under the level root, so that the handler finds the
        // complete horde when the level is initialised.
        build.root.AddComponent<ZombieHandler>();
        build.level.Initialize();
    }
};

TEST_F(BuildingFloorTest, FiguresWaitHiddenUntilTwoZombiesFlyIn) {
    Start(3);
    for (auto& figure : building.Zombies) EXPECT_FALSE(figure->object().activeSelf());
    EXPECT_EQ(building.FloorNumber, 1.f);
    ZombieHandler& horde = *ZombieHandler::Instance();
    ASSERT_EQ(horde.ZombieCount(), 3);

    building.StartAnimation();
    // Both change at once, before the flight has ended, so the building already counts as used
    // while the zombies are in the air.
    EXPECT_TRUE(building.Looted);
    EXPECT_FALSE(building.enabled());
    // The zombies now belong to the building and count as dead to the rest of the game, although
    // they are still visible in flight.
    EXPECT_EQ(zombies[0]->object().parent(), &root);
    EXPECT_TRUE(zombies[0]->IsDead());
    EXPECT_FALSE(burst->isPlaying());
    // After 20 frames the flight is still on and the figures stay hidden; by frame 40 the swap is
    // complete.
    Frames(20);
    EXPECT_FALSE(building.Zombies[0]->object().activeSelf());
    Frames(20);
    for (auto& figure : building.Zombies) EXPECT_TRUE(figure->object().activeSelf());
    EXPECT_FALSE(zombies[0]->object().activeSelf());
    EXPECT_FALSE(zombies[1]->object().activeSelf());
    EXPECT_TRUE(zombies[2]->object().activeSelf());
    // Two of three were spent, and the third is untouched.
    EXPECT_EQ(horde.ZombieCount(), 1);
    EXPECT_TRUE(burst->isPlaying());
    // The bones landed on the figures' bones.
    const glm::vec3 landed = zombies[0]->zombieBones->transforms[0]->position();
    // The hips of the first figure, at (0, 1, 1) from the building. The zombie's bone is compared
    // in world space because the two have different parents.
    const glm::vec3 target = building.Zombies[0]->Bones->transforms[0]->position();
    EXPECT_NEAR(glm::distance(landed, target), 0.f, 1e-3f);

    // A second call on a looted building must not take the remaining zombie, even after enough
    // frames for another flight.
    building.StartAnimation();
    Frames(40);
    EXPECT_TRUE(zombies[2]->object().activeSelf());
}

TEST_F(BuildingFloorTest, TheTriggerDoesNothingWithFewerThanTwoZombies) {
    // One short of the two that are needed.
    Start(1);
    auto& door = scene.CreateObject("Door", &root).AddComponent<BuildingFloorTrigger>();
    door.buildingFloor = &building;
    engine::SceneObject& player = scene.CreateObject("Player");
    player.AddComponent<Player>().SetEnabled(false);
    door.OnCharacterEnter(player.GetComponent<Player>());
    EXPECT_FALSE(building.Looted);
    // A refused entry costs nothing: the single zombie is not taken or held back for later.
    EXPECT_TRUE(zombies[0]->IsCharacterFree());
    door.OnCharacterEnter(zombies[0]);  // only the player opens the door
    EXPECT_FALSE(building.Looted);
}

}  // namespace
