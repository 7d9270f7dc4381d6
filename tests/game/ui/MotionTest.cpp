/*
 * Checks two UI animations by driving them and reading the result back from scene objects. The
 * looping animator is stepped by hand with an explicit time and delta, so its expected values can
 * be worked out from those two numbers. The panel entrance runs through the frame loop instead: a
 * test activates the panel, advances frames and compares the fade, the button's place and the
 * star's scale. The panel fixture builds on the animator fixture and shares its scene.
 */
#include <gtest/gtest.h>

#include <cmath>

#include <glm/gtc/constants.hpp>

#include "../../engine/scene/SceneTestUtil.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/RectTransform.h"
#include "ui/UIAnimatorComponent.h"
#include "ui/UI_WinLose_Anim.h"

namespace {

struct MotionTest : ::testing::Test, SceneFixture {
    engine::RectTransform& element = scene.CreateObject("Element").AddComponent<engine::RectTransform>();
    UIAnimatorComponent record;

    MotionTest() : SceneFixture(engine::Modules::Tweens) {
        // The place is set before Initialize, and the swing test expects motion around this y of
        // 10 with x left at 5.
        element.object().SetLocalPosition({5.f, 10.f, 0.f});
        record.rectTransform.Reset(&element);
        record.Initialize();
    }
    const glm::vec3& position() const { return element.object().localPosition(); }
    float scale() const { return element.object().localScale().x; }
};

TEST_F(MotionTest, ThePositionPartSwingsAroundTheOriginWithPeriodTwoPi) {
    record.PositionComponentEnabled = true;
    // The expected height is 10 + cos(time): 11 at 0, 9 at pi, and 10 at half pi, where the cosine
    // is zero.
    const std::pair<double, float> cases[] = {{0.0, 11.f},
                                              {glm::pi<double>(), 9.f},
                                              {glm::two_pi<double>(), 11.f},
                                              {glm::half_pi<double>(), 10.f}};
    for (const auto& [time, y] : cases) {
        record.Step(time, 0.f);
        EXPECT_NEAR(position().y, y, 1e-4f) << time;
        EXPECT_FLOAT_EQ(position().x, 5.f);
    }
    // The last case left y at 10 and an unknown axis must keep it there; a swing at time 1 would
    // give about 10.54.
    record.PositionComponent.axis = static_cast<PositionAxis>(7);  // outside the enum: untouched
    record.Step(1.0, 0.f);
    EXPECT_NEAR(position().y, 10.f, 1e-4f);
}

TEST_F(MotionTest, TheScalePartPulsesOrGrowsOnceToItsTarget) {
    record.ScaleComponentEnabled = true;
    record.ScaleComponent.scaleLength = 0.5f;
    // One pulse lasts a second: it climbs by scaleLength to 1 + 0.5 = 1.5 at half time and is back
    // at 1 at the end.
    const std::pair<double, float> pulse[] = {{0.0, 1.f}, {0.25, 1.25f}, {0.5, 1.5f}, {0.75, 1.25f}, {1.0, 1.f}};
    for (const auto& [time, s] : pulse) {
        record.Step(time, 0.f);
        EXPECT_NEAR(scale(), s, 1e-5f) << time;
    }
    record.ScaleComponent.loop = false;
    record.ScaleComponent.targetScale = 2.f;
    element.object().SetLocalScale(glm::vec3(1.f));
    record.Step(3.0, 0.5f);  // at most 0.5 × speed 1 as a vector distance
    // The way from (1,1,1) to (2,2,2) is about 1.73 long, so a step of 0.5 adds only about 0.29 on
    // each axis.
    EXPECT_NEAR(glm::length(element.object().localScale() - glm::vec3(1.f)), 0.5f, 1e-5f);
    element.object().SetLocalScale({2.5f, 1.f, 1.f});  // at or above the target in x: untouched
    record.Step(4.0, 0.5f);
    EXPECT_EQ(element.object().localScale(), glm::vec3(2.5f, 1.f, 1.f));
}

TEST_F(MotionTest, TheRotationPartSwingsWithinItsLimitOrSpins) {
    record.RotationComponentEnabled = true;
    record.RotationComponent.limitRotation = true;
    record.RotationComponent.axis = RotationAxis::Z;
    // The swing starts at one end, crosses zero at 0.5 and reaches the other end at 1, so a full
    // round takes 2 seconds.
    const std::pair<double, float> swing[] = {{0.0, -45.f}, {0.5, 0.f}, {1.0, 45.f}, {1.5, 0.f}, {2.0, -45.f}};
    for (const auto& [time, angle] : swing) {
        record.Step(time, 0.f);
        const glm::quat expected = glm::angleAxis(glm::radians(angle), glm::vec3(0.f, 0.f, 1.f));
        // q and -q are the same rotation, hence the absolute dot product.
        EXPECT_NEAR(std::abs(glm::dot(element.object().localRotation(), expected)), 1.f, 1e-5f) << time;
    }
    record.RotationComponent.limitRotation = false;
    record.RotationComponent.degreesPerSecond = 90.f;
    // Each step adds 90 × 0.5 = 45 to z, so 10 becomes 55 and then 100, while x and y are expected
    // to be cleared.
    record.RotationComponent.rotation = {3.f, 4.f, 10.f};
    record.Step(0.0, 0.5f);
    record.Step(0.0, 0.5f);
    EXPECT_EQ(record.RotationComponent.rotation, glm::vec3(0.f, 0.f, 100.f));
}

struct PanelTest : MotionTest {
    engine::SceneObject& panel = scene.CreateObject("Panel");
    engine::CanvasGroup& group = panel.AddComponent<engine::CanvasGroup>();
    engine::RectTransform& button = scene.CreateObject("Button", &panel).AddComponent<engine::RectTransform>();
    engine::RectTransform& star = scene.CreateObject("Star", &panel).AddComponent<engine::RectTransform>();
    UI_WinLose_Anim* anim = nullptr;

    PanelTest() {
        // The panel stays inactive while the component is added and wired, so the first activation
        // in a test finds its references set.
        panel.SetActive(false);
        button.anchoredPosition = {0.f, -800.f};
        anim = &panel.AddComponent<UI_WinLose_Anim>();
        anim->canvasGroup.Reset(&group);
        anim->button.Reset(&button);
        anim->buttonDuration = 0.6f;
        anim->scaleObject.emplace_back(&star);
        anim->rotateObject.emplace_back(&star.object());
        anim->rotateObjectSpeed = 90.f;
    }
};

TEST_F(PanelTest, EveryActivationReplaysTheSameEntrance) {
    // The second run starts from what the first left behind, so a start value that is not restored
    // fails right after activation.
    for (int run = 0; run < 2; ++run) {
        SCOPED_TRACE(run);
        panel.SetActive(true);
        EXPECT_EQ(group.alpha, 0.f);
        EXPECT_EQ(star.object().localScale(), glm::vec3(0.f));
        Frames(90);
        EXPECT_FLOAT_EQ(group.alpha, 1.f);
        EXPECT_FLOAT_EQ(button.anchoredPosition.y, UI_WinLose_Anim::kShownButtonY);
        EXPECT_EQ(star.object().localScale(), glm::vec3(1.f));
        EXPECT_GT(std::abs(star.object().localEulerAngles().z), 1.f);  // spinning
        panel.SetActive(false);
    }
}

TEST_F(PanelTest, DeactivatingDuringTheEntranceResetsAtOnce) {
    panel.SetActive(true);
    // At 60 frames a second this is 0.25 s, which must fall inside the fade for alpha to lie
    // between 0 and 1.
    Frames(15);
    EXPECT_GT(group.alpha, 0.f);
    EXPECT_LT(group.alpha, 1.f);
    panel.SetActive(false);
    EXPECT_EQ(group.alpha, 0.f);
    EXPECT_EQ(button.anchoredPosition, glm::vec2(0.f, -800.f));
    EXPECT_EQ(star.object().localScale(), glm::vec3(0.f));
    Frames(60);  // nothing left running moves them
    EXPECT_EQ(group.alpha, 0.f);
    EXPECT_EQ(button.anchoredPosition, glm::vec2(0.f, -800.f));
    EXPECT_EQ(star.object().localScale(), glm::vec3(0.f));
}

TEST_F(PanelTest, InvokeCallsAfterGameTimeAndToleratesAMissingAction) {
    panel.SetActive(true);
    int calls = 0;
    anim->Invoke([&calls] { ++calls; }, 0.5f);
    // The null action falls due together with the counted one: 25 frames are about 0.42 s, 35
    // about 0.58 s.
    anim->Invoke(nullptr, 0.5f);
    Frames(25);
    EXPECT_EQ(calls, 0);
    Frames(10);
    EXPECT_EQ(calls, 1);
}

}  // namespace
