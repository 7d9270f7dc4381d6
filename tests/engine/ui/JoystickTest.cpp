#include "UiTestUtil.h"

#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Joystick.h"

namespace {

// A full-screen stick area with a 200-pixel ring (radius 100) and a button in the corner, at
// the reference resolution so screen pixels equal reference pixels.
struct JoystickFixture : UiFixture {
    engine::Canvas& canvas = MakeCanvas("Canvas");
    engine::RectTransform& area = MakeRect("Joystick", canvas.object(), {0, 0}, {0, 0}, {0, 0}, {0, 0});
    engine::RectTransform& ring = MakeRect("Background", area.object(), {0.5f, 0.5f}, {0.5f, 0.5f}, {0, 0}, {200, 200});
    engine::RectTransform& knob = MakeRect("Handle", ring.object(), {0.5f, 0.5f}, {0.5f, 0.5f}, {0, 0}, {80, 80});
    engine::Joystick* stick = nullptr;
    engine::Button* button = nullptr;
    int clicks = 0;

    JoystickFixture() {
        area.Stretch();
        ring.object().AddComponent<engine::Image>().shape = engine::ImageShape::Ring;
        knob.object().AddComponent<engine::Image>().shape = engine::ImageShape::Circle;
        engine::RectTransform& b = MakeRect("Pause", canvas.object(), {1, 1}, {1, 1}, {0, 0}, {200, 200});
        b.object().AddComponent<engine::Image>();
        button = &b.object().AddComponent<engine::Button>();
        button->onClick.AddListener([this] { ++clicks; });
        stick = &area.object().AddComponent<engine::Joystick>();
        stick->background.Reset(&ring);
        stick->handleRect.Reset(&knob);
        stick->deadZone = 0.1f;
    }
};

TEST(UiJoystick, AppearsWherePressedAndReadsClampedAxes) {
    JoystickFixture ui;
    ui.Frames(1);
    EXPECT_FALSE(ui.ring.object().activeSelf());  // hidden until pressed
    ui.Pointer(true, {500, 600});
    EXPECT_TRUE(ui.stick->IsHeld());
    EXPECT_TRUE(ui.ring.object().activeSelf());
    ui.Frames(1);  // the ring is laid out where the finger went down
    EXPECT_NEAR(engine::UiSystem::ScreenCenterOf(ui.ring.object()).x, 500.f, 0.01f);
    EXPECT_NEAR(engine::UiSystem::ScreenCenterOf(ui.ring.object()).y, 600.f, 0.01f);

    struct Case {
        glm::vec2 to;
        glm::vec2 axes;
    };
    const Case cases[] = {
        {{550, 600}, {0.5f, 0.f}},         // half the radius to the right
        {{500, 500}, {0.f, -1.f}},         // exactly the radius down
        {{800, 600}, {1.f, 0.f}},          // beyond the ring: clamped
        {{600, 700}, {0.7071f, 0.7071f}},  // diagonal, clamped to length 1
        {{505, 605}, {0.f, 0.f}},          // inside the dead zone
        {{512, 600}, {0.12f, 0.f}},        // just outside it
    };
    for (const Case& c : cases) {
        ui.Pointer(true, c.to);
        EXPECT_NEAR(ui.stick->Horizontal(), c.axes.x, 1e-3f) << c.to.x << "," << c.to.y;
        EXPECT_NEAR(ui.stick->Vertical(), c.axes.y, 1e-3f) << c.to.x << "," << c.to.y;
    }
    ui.Pointer(true, {900, 600});
    EXPECT_NEAR(ui.knob.anchoredPosition.x, 100.f, 1e-3f);  // the handle stays on the ring

    ui.Pointer(false, {900, 600});
    EXPECT_FALSE(ui.stick->IsHeld());
    EXPECT_EQ(ui.stick->Direction(), glm::vec2(0.f));
    EXPECT_FALSE(ui.ring.object().activeSelf());
}

TEST(UiJoystick, APressOnAButtonDoesNotReachTheStick) {
    JoystickFixture ui;
    const glm::vec2 pause = engine::UiSystem::ScreenCenterOf(ui.button->object());
    ui.Pointer(true, pause);
    EXPECT_TRUE(engine::UiSystem::PointerTaken());
    EXPECT_FALSE(ui.stick->IsHeld());
    ui.Pointer(true, {500, 600});  // sliding off the button does not start the stick either
    EXPECT_FALSE(ui.stick->IsHeld());
    EXPECT_EQ(ui.stick->Direction(), glm::vec2(0.f));
    ui.Pointer(false, {500, 600});
    EXPECT_EQ(ui.clicks, 0);
    ui.Pointer(true, {500, 600});  // the next press on free space does
    EXPECT_FALSE(engine::UiSystem::PointerTaken());
    EXPECT_TRUE(ui.stick->IsHeld());
}

TEST(UiJoystick, KeysDriveTheAxesAndSetAxesHoldsUntilInput) {
    JoystickFixture ui;
    ui.stick->SetAxes({0.15f, -2.f});
    ui.Frames(2);
    EXPECT_FLOAT_EQ(ui.stick->Horizontal(), 0.15f);
    EXPECT_FLOAT_EQ(ui.stick->Vertical(), -1.f);  // clamped

    engine::Input::SetKey(engine::Key::D, true);
    engine::Input::SetKey(engine::Key::Up, true);
    ui.Frames(1);
    EXPECT_EQ(ui.stick->Direction(), glm::vec2(1.f, 1.f));
    engine::Input::SetKey(engine::Key::D, false);
    engine::Input::SetKey(engine::Key::Up, false);
    ui.Frames(1);
    EXPECT_EQ(ui.stick->Direction(), glm::vec2(0.f));
}

TEST(UiJoystick, DeactivatingTheStickReleasesIt) {
    JoystickFixture ui;
    ui.Pointer(true, {500, 600});
    ui.Pointer(true, {600, 600});
    ASSERT_GT(ui.stick->Horizontal(), 0.f);
    ui.area.object().SetActive(false);
    EXPECT_FALSE(ui.stick->IsHeld());
    EXPECT_EQ(ui.stick->Direction(), glm::vec2(0.f));
    ui.area.object().SetActive(true);
    ui.Pointer(true, {700, 600});  // still held, but that press began while it was off
    EXPECT_FALSE(ui.stick->IsHeld());
}

}  // namespace
