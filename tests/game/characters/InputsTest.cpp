/*
 * Checks two input components that turn stick or pointer state into OnMove events. Each test puts
 * one into a bare scene, listens to it, feeds input by hand, runs frames and compares what
 * arrived.
 */
#include <gtest/gtest.h>

#include <vector>

#include "../../engine/scene/SceneTestUtil.h"
#include "characters/JoystickInputs.h"
#include "characters/SlideInputs.h"
#include "engine/input/Input.h"
#include "engine/ui/Joystick.h"

namespace {

TEST(JoystickInputs, PublishesTheStickWithItsLengthCappedAtOne) {
    SceneFixture s;
    engine::Joystick& stick = s.scene.CreateObject("Stick").AddComponent<engine::Joystick>();
    JoystickInputs& inputs = s.scene.CreateObject("Inputs").AddComponent<JoystickInputs>();
    inputs.joystick.Reset(&stick);
    glm::vec3 direction{0.f}, velocity{0.f};
    // No squared length can be -1, so a listener that never ran would be noticed.
    float sqrMagnitude = -1.f;
    inputs.OnMove.AddListener([&](glm::vec3 d, glm::vec3 v, float m) {
        direction = d;
        velocity = v;
        sqrMagnitude = m;
    });
    stick.SetAxes(glm::vec2(1.f, 1.f));
    s.Frames(1);
    // The magnitude is the raw 1 + 1 = 2, while the direction is scaled to length 1, with stick y
    // going to world z.
    EXPECT_FLOAT_EQ(sqrMagnitude, 2.f);
    EXPECT_NEAR(glm::length(direction), 1.f, 1e-6f);
    EXPECT_NEAR(direction.z, 0.70710678f, 1e-6f);
    EXPECT_EQ(velocity, direction);
    inputs.EnableInputs(false);
    EXPECT_FALSE(stick.object().activeSelf());
}

TEST(SlideInputs, ReportsTheOffsetFromThePressAndZeroOnRelease) {
    SceneFixture s;
    // Pointer state is global, so leftovers of another test are cleared first.
    engine::Input::Reset();
    SlideInputs& slide = s.scene.CreateObject("Slide").AddComponent<SlideInputs>();
    std::vector<glm::vec2> moves;
    slide.OnMove.AddListener([&](glm::vec2 m) { moves.push_back(m); });
    const auto frame = [&](bool held, glm::vec2 at) {
        engine::Input::BeginFrame();
        engine::Input::SetPointer(held, at);
        s.Frames(1);
    };
    frame(true, {100.f, 200.f});
    frame(true, {130.f, 180.f});
    frame(false, {130.f, 180.f});
    ASSERT_EQ(moves.size(), 3u);
    EXPECT_EQ(moves[0], glm::vec2(0.f));
    // Measured from the press: (130 - 100, 180 - 200).
    EXPECT_EQ(moves[1], glm::vec2(30.f, -20.f));
    EXPECT_EQ(moves[2], glm::vec2(0.f));
}

}  // namespace
