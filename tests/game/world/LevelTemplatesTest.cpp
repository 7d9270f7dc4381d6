/*
 * Loads each numbered level template, instantiates and initialises it, then checks the links
 * between its parts. After that it lets the scene run and compares each active character's height
 * with the surface of its nearest floor. Later steps dereference what earlier ones produced, which
 * is why the early checks are ASSERTs that stop the test.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <cstdio>

#include "../../engine/scene/SceneTestUtil.h"
#include "characters/Player.h"
#include "enemies/Enemy.h"
#include "engine/assets/Assets.h"
#include "engine/assets/Template.h"
#include "engine/physics/PhysicsSettings.h"
#include "engine/tween/Tweens.h"
#include "game/world/Floor.h"
#include "game/world/Ladder.h"
#include "game/world/LadderTopBorder.h"
#include "game/world/Level.h"
#include "game/world/Pipe.h"
#include "game/world/PipeTrigger.h"
#include "horde/ZombieHandler.h"

namespace {

// Every shipped level, built the way the game builds it, with physics running.
class LevelTemplatesTest : public ::testing::TestWithParam<int>, public SceneFixture {
protected:
    LevelTemplatesTest()
        : SceneFixture(engine::Modules::Physics | engine::Modules::Animation | engine::Modules::Tweens) {}
    void SetUp() override {
        engine::Assets::SetRoot(HORDE_ASSETS_DIR);
        // A fatal failure in SetUp makes GoogleTest skip the test body, so no level is built
        // without physics settings.
        ASSERT_NE(engine::PhysicsSettings::LoadDefault(), nullptr);
    }
};

TEST_P(LevelTemplatesTest, BuildsStartsAndSettlesEveryoneOnAFloor) {
    char path[64];
    std::snprintf(path, sizeof path, "levels/level%02d.json", GetParam());
    auto* tmpl = engine::Assets::Get<engine::Template>(path);
    ASSERT_NE(tmpl, nullptr) << path;
    engine::SceneObject* root = engine::Instantiate(*tmpl);
    ASSERT_NE(root, nullptr);
    Level* level = root->GetComponent<Level>();
    ASSERT_NE(level, nullptr);
    level->Initialize();
    ASSERT_TRUE(level->LevelStarted());
    EXPECT_EQ(Level::Instance(), level);
    ASSERT_NE(Player::Instance(), nullptr);
    EXPECT_FALSE(level->enemies.empty());
    EXPECT_GE(ZombieHandler::Instance()->ZombieCount(), 2);
    // Floor numbers count from 1, so index 0 is asked for as 1.0.
    for (size_t i = 0; i < level->Floors.size(); ++i)
        EXPECT_NE(level->GetFloorForNumber(float(i + 1)), nullptr) << "floor " << i + 1;
    for (auto& floor : level->Floors)
        for (auto& ladder : floor->Ladders) EXPECT_NE(ladder->TopBorder()->settings, nullptr);
    for (auto& pipe : level->Pipes) EXPECT_EQ(pipe->upTrigger->pipe.get(), pipe.get());

    // Gives bodies time to fall and come to rest: 90 frames are 1.5 s at 60 frames a second.
    Frames(90);
    for (auto& character : level->characters) {
        if (!character || !character->object().activeInHierarchy()) continue;
        const float y = character->object().position().y;
        // The level has started, so it has a floor to return; LevelTest shows that one without a
        // floor is refused.
        const Floor* floor = level->GetNearestFloor(*character);
        EXPECT_NEAR(y, floor->SurfacePosition(), 0.25f) << character->object().Path() << " in " << path;
    }
}

// Range leaves out its end, so this runs level01 to level12.
INSTANTIATE_TEST_SUITE_P(Shipped, LevelTemplatesTest, ::testing::Range(1, 13));

}  // namespace
