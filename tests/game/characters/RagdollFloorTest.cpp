#include <gtest/gtest.h>

#include "../horde/HordeScene.h"
#include "characters/RagdollColliders.h"
#include "characters/RagdollController.h"

namespace {

// The shipped characters dying on the shipped floor slab, with a second storey above: every
// bone of the body comes to rest on the floor where its owner died, not below it nor off its
// front edge.
struct RagdollFloorTest : ::testing::TestWithParam<const char*>, HordeScene {
    static constexpr const char* kPlatform = "templates/world/platform.json";
    static constexpr const char* kPlayer = "templates/characters/player.json";
};

TEST_P(RagdollFloorTest, ABodyEndsOnTheFloorItDiedOn) {
    // The level's floor record; its test slab is switched off so the shipped slab carries all.
    AddFloor(0.f).object().GetComponentInChildren<engine::BoxCollider>()->SetEnabled(false);
    Spawn(kPlatform, {0.f, 0.f, 0.f});
    Spawn(kPlatform, {0.f, 4.f, 0.f});
    Spawn(kPlayer, {-6.f, 0.f, 0.f});
    Character& dying = *Spawn(GetParam(), {2.f, 0.f, 0.f}).GetComponent<Character>();
    Start();
    Play(0.5f);
    ASSERT_NEAR(dying.object().position().y, 0.f, 0.05f) << "stands on the slab first";
    ASSERT_NE(dying.HPController, nullptr);
    dying.HP(0.f);
    ASSERT_TRUE(dying.IsDead());
    Play(4.f);
    ASSERT_NE(dying.RagdollController, nullptr);
    ASSERT_FALSE(dying.RagdollController->colliders.empty());
    for (const auto& bone : dying.RagdollController->colliders) {
        const glm::vec3 p = bone->object().position();
        EXPECT_GT(p.y, -0.05f) << bone->object().Path() << " sank into or through the floor";
        EXPECT_LT(p.y, 1.2f) << bone->object().Path() << " is not lying down";
        EXPECT_GT(p.z, -2.f) << bone->object().Path() << " fell off the front of the floor";
        EXPECT_LT(p.z, 2.f) << bone->object().Path() << " went through the back wall";
    }
}

INSTANTIATE_TEST_SUITE_P(Shipped, RagdollFloorTest,
                         ::testing::Values(RagdollFloorTest::kPlayer, HordeScene::kZombie, HordeScene::kEnemy,
                                           HordeScene::kBigEnemy));

}  // namespace
