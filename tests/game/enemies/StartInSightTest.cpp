#include <gtest/gtest.h>

#include <cstdio>
#include <string>

#include "../../engine/scene/SceneTestUtil.h"
#include "../horde/HordeScene.h"
#include "core/LevelsDataSO.h"
#include "enemies/StartInSight.h"
#include "engine/assets/Assets.h"
#include "engine/assets/Template.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/PhysicsSettings.h"

namespace {

struct StartInSightTest : ::testing::Test, HordeScene {};
struct ShippedLevels : ::testing::Test, SceneFixture {};

// The enemy template sees 7 units either side and patrols 3 units either side of its post.
TEST_F(StartInSightTest, AGuardWhosePatrolCarriesItsSightOverTheStartIsReportedWithTheDepth) {
    AddFloor(0.f);
    AddFloor(4.f);
    Player& player = AddPlayer({0.f, 0.f, 0.f});
    const float half = player.object().GetComponent<engine::BoxCollider>()->size.x * 0.5f;
    AddEnemy({12.f, 0.f, 0.f});  // its sight reaches 12 - 3 - 7 = 2 at the nearest: clear
    AddEnemy({10.f, 0.f, 0.f});  // reaches 0
    AddEnemy({-9.f, 0.f, 0.f});  // reaches -9 + 3 + 7 = 1 from the left
    AddEnemy({0.f, 4.f, 0.f});   // right overhead, on the floor above: out of sight
    const auto seeing = GuardsSeeingTheStart(root);
    ASSERT_EQ(seeing.size(), 2u);
    EXPECT_NEAR(seeing[0].depth, half, 1e-4f);
    EXPECT_NEAR(seeing[1].depth, 1.f + half, 1e-4f);
}

// The shipped levels are checked by `horde-rise --validate`, which prints these warnings.
TEST_F(ShippedLevels, TheCheckNamesTheLevelTheGuardAndTheReach) {
    engine::Assets::SetRoot(HORDE_ASSETS_DIR);
    ASSERT_NE(engine::PhysicsSettings::LoadDefault(), nullptr);  // the templates name its layers
    const auto* levels = engine::Assets::Get<LevelsDataSO>("config/levels.json");
    ASSERT_NE(levels, nullptr);
    for (const std::string& warning : StartInSightWarnings(*levels)) {
        std::printf("%s\n", warning.c_str());
        EXPECT_NE(warning.find("levels/level"), std::string::npos) << warning;
        EXPECT_NE(warning.find(" reaches "), std::string::npos) << warning;
    }
}

}  // namespace
