#include <gtest/gtest.h>

#include <cmath>
#include <vector>

#include <glm/geometric.hpp>

#include "HordeScene.h"
#include "engine/render/BlobShadow.h"
#include "horde/ZombieCrowdSpread.h"
#include "horde/ZombieSpawnAnimation.h"
#include "ui/UIHpBar.h"
#include "world/LadderBodyOffset.h"

namespace {

glm::vec3 BodyOffset(Zombie& zombie) { return zombie.meshHandler->object().localPosition(); }

TEST(ZombieCrowdSpread, PlacesFanOutInsideTheLaneAndNeverRepeatNearby) {
    constexpr int kHorde = 100;
    for (int a = 0; a < kHorde; ++a) {
        const glm::vec3 offset = ZombieCrowdSpread::Offset(a);
        EXPECT_EQ(offset, ZombieCrowdSpread::Offset(a)) << "the same place, the same offset";
        EXPECT_EQ(offset.y, 0.f);
        EXPECT_LE(std::abs(offset.x), ZombieCrowdSpread::kHalfWidth);
        EXPECT_LE(std::abs(offset.z), ZombieCrowdSpread::kHalfDepth);
        // Any two bodies of a horde of a hundred stand apart in depth or along x.
        for (int b = a + 1; b < kHorde; ++b) {
            const glm::vec3 d = offset - ZombieCrowdSpread::Offset(b);
            EXPECT_GT(std::hypot(d.x, d.z), 0.01f) << a << " and " << b;
        }
    }
    // Both ends of the depth are used within a small horde, not only one side.
    float nearest = 0.f, farthest = 0.f;
    for (int place = 0; place < 8; ++place) {
        nearest = std::min(nearest, ZombieCrowdSpread::Offset(place).z);
        farthest = std::max(farthest, ZombieCrowdSpread::Offset(place).z);
    }
    EXPECT_LT(nearest, -0.5f * ZombieCrowdSpread::kHalfDepth);
    EXPECT_GT(farthest, 0.5f * ZombieCrowdSpread::kHalfDepth);
}

// A horde bunched at one x: the template's zombies and one risen from a dead enemy.
struct CrowdScene : HordeScene {
    Floor& ground = AddFloor(0.f);
    Player& player = AddPlayer({0.f, 0.f, 0.f});
    std::vector<Zombie*> zombies;
    CrowdScene() {
        for (int i = 0; i < 4; ++i) zombies.push_back(&AddZombie({-3.f, 0.f, 0.f}));
        SetMax(10);
        Start();
        Frames(1);
    }
};

TEST(ZombieCrowdSpread, MovesOnlyTheDrawingAndKeepsEachPlaceThroughRenumbering) {
    CrowdScene s;
    for (size_t i = 0; i < s.zombies.size(); ++i) {
        Zombie& zombie = *s.zombies[i];
        const glm::vec3 offset = ZombieCrowdSpread::Offset(zombie.crowdPlace);
        EXPECT_EQ(zombie.crowdPlace, static_cast<int>(i)) << "places follow the order zombies were made";
        EXPECT_EQ(BodyOffset(zombie), offset);
        EXPECT_EQ(zombie.GetComponent<engine::BlobShadow>()->offset, glm::vec3(0.f, 0.02f, 0.f) + offset);
        EXPECT_EQ(zombie.uIHpBar->object().localPosition(), glm::vec3(0.f, 2.3f, 0.f) + offset);
        EXPECT_FLOAT_EQ(zombie.object().position().z, 0.f) << "the zombie itself stays in the lane";
        EXPECT_EQ(zombie.Collider->center, glm::vec3(0.f, 0.9f, 0.f));
    }
    // The first one dies: the others are renumbered, their bodies stay where they were drawn.
    const glm::vec3 second = BodyOffset(*s.zombies[1]);
    ASSERT_EQ(s.zombies[1]->Number, 2);
    s.zombies[0]->HP(0.f);
    s.Frames(2);
    EXPECT_EQ(s.zombies[1]->Number, 1);
    EXPECT_EQ(BodyOffset(*s.zombies[1]), second);

    // A zombie risen from an enemy takes the next place, drawn there once it is released.
    Enemy& enemy = s.AddEnemy({4.f, 0.f, 0.f});
    Zombie* risen = s.horde.SpawnZombie(enemy);
    ASSERT_NE(risen, nullptr);
    EXPECT_EQ(risen->crowdPlace, 4);
    EXPECT_EQ(risen->object().GetComponentInChildren<LadderBodyOffset>(true)->spread, glm::vec3(0.f));
}

// Released where the enemy's body lay, the risen zombie's drawing slides to its place in small
// steps instead of jumping there; its shadow and bar go along.
TEST(ZombieCrowdSpread, ARisenZombieSlidesIntoItsPlaceAfterItsRelease) {
    CrowdScene s;
    Enemy& enemy = s.AddEnemy({4.f, 0.f, 0.f});
    enemy.HP(0.f);
    s.horde.SpawnZombieAnim(enemy);
    ZombieSpawnAnimation* rising = s.root.GetComponentInChildren<ZombieSpawnAnimation>();
    ASSERT_NE(rising, nullptr);
    Zombie& risen = *rising->zombie.get();
    rising->SpawnZombie();
    const glm::vec3 place = ZombieCrowdSpread::Offset(risen.crowdPlace);
    ASSERT_GT(glm::length(place), 0.2f);
    EXPECT_EQ(BodyOffset(risen), glm::vec3(0.f)) << "drawn at the enemy when released";

    glm::vec3 last = BodyOffset(risen);
    const int frames = static_cast<int>(ZombieCrowdSpread::kEaseInTime * 60.f) + 2;
    for (int frame = 0; frame < frames; ++frame) {
        s.Frames(1);
        const glm::vec3 now = BodyOffset(risen);
        EXPECT_LE(glm::length(now - last), 0.2f * glm::length(place)) << "frame " << frame;
        EXPECT_LE(glm::length(place - now), glm::length(place - last) + 1e-6f) << "frame " << frame;
        last = now;
    }
    EXPECT_EQ(BodyOffset(risen), place);
    // Moved step by step: equal up to rounding.
    EXPECT_LT(glm::length(risen.GetComponent<engine::BlobShadow>()->offset - glm::vec3(0.f, 0.02f, 0.f) - place),
              1e-5f);
    EXPECT_LT(glm::length(risen.uIHpBar->object().localPosition() - glm::vec3(0.f, 2.3f, 0.f) - place), 1e-5f);
}

TEST(ZombieCrowdSpread, AClimberIsDrawnInFrontOfTheSlabAndGoesBackToItsPlaceAfter) {
    HordeScene s;
    Floor& ground = s.AddFloor(0.f);
    Ladder& ladder = s.AddLadder(ground, 2.f, 4.f);
    ladder.climbOffset = {0.f, 0.f, -2.6f};
    s.AddFloor(4.f);
    s.AddPlayer({6.f, 0.f, 0.f});
    s.AddZombie({-3.f, 0.f, 0.f});
    Zombie& climber = s.AddZombie({2.f, 0.f, 0.f});
    s.Start();
    s.Frames(1);
    const glm::vec3 place = ZombieCrowdSpread::Offset(climber.crowdPlace);
    ASSERT_NE(place, glm::vec3(0.f));
    ASSERT_EQ(BodyOffset(climber), place);

    climber.LadderTriggerEnter(&ladder);
    climber.LadderEnter();
    s.Frames(12);
    ASSERT_TRUE(climber.IsOnLadder());
    EXPECT_EQ(BodyOffset(climber), ladder.climbOffset) << "no crowd place while climbing";
    climber.LadderExit();
    s.Frames(12);
    EXPECT_EQ(BodyOffset(climber), place);
}

}  // namespace
