#include <gtest/gtest.h>

#include <utility>

#include "../horde/HordeScene.h"
#include "engine/input/Screen.h"
#include "engine/render/Camera.h"

namespace {

struct FollowView : ::testing::TestWithParam<std::pair<int, int>>, HordeScene {
    ~FollowView() override { engine::Screen::Set(0, 0); }
};

// The shipped rig at portrait sizes from the smallest to the largest: the player keeps 6.5 units
// of floor either side and the floor above in the picture, and its hit shakes only the drawn view.
TEST_P(FollowView, FramesTheSameStretchOfFloorAndShakesOnlyTheDrawnView) {
    const auto [w, h] = GetParam();
    engine::Screen::Set(w, h);
    AddFloor(0.f);
    AddFloor(4.f);
    Spawn("templates/world/camera_rig.json", glm::vec3(0.f));
    Player& player = AddPlayer({10.f, 0.f, 0.f});
    Start();
    player.HPController->AddHP(100.f);
    Frames(2);
    const engine::Camera* camera = engine::Camera::main();
    ASSERT_NE(camera, nullptr);
    const glm::vec3 chest = player.ChestPosition();
    for (float side : {-6.4f, 6.4f}) EXPECT_TRUE(camera->InView(chest + glm::vec3(side, 0.f, 0.f))) << side;
    EXPECT_TRUE(camera->InView(chest + glm::vec3(0.f, 4.8f, 0.f))) << "a guard's head on the floor above";

    const glm::vec3 pose = camera->object().position();
    player.HP(player.HP() - 1.f);
    Frames(2);
    EXPECT_NE(camera->viewOffset, glm::vec3(0.f)) << "the hit shakes the view";
    EXPECT_EQ(camera->object().position(), pose) << "but not the camera the game reads";
}

INSTANTIATE_TEST_SUITE_P(Portrait, FollowView,
                         ::testing::Values(std::pair{360, 640}, std::pair{390, 844}, std::pair{412, 915},
                                           std::pair{540, 960}));

}  // namespace
