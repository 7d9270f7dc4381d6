#include "UiTestUtil.h"

#include "engine/input/Screen.h"
#include "engine/ui/Image.h"
#include "engine/ui/Joystick.h"
#include "engine/ui/internal/SafeArea.h"

namespace {

// A 540x960 screen (half the reference resolution) with a HUD root that keeps to the safe area:
// a corner button and a joystick zone over the lower 72 % below it, and a full-screen backdrop
// beside it that does not.
struct SafeAreaFixture : UiFixture {
    SafeAreaFixture() : UiFixture({540.f, 960.f}) {
        hud.Stretch();
        hud.object().AddComponent<engine::SafeArea>();
        zone.anchorMin = {0, 0};
        zone.anchorMax = {1, 0.72f};
        zone.sizeDelta = {0, 0};
        stick = &zone.object().AddComponent<engine::Joystick>();
        stick->background.Reset(&ring);
        ring.object().AddComponent<engine::Image>();
        backdrop.Stretch();
    }
    ~SafeAreaFixture() { engine::Screen::SetSafeAreaInsets({}); }

    engine::Canvas& canvas = MakeCanvas("Canvas");
    engine::RectTransform& hud = MakeRect("GameScreen", canvas.object(), {0, 0}, {0.5f, 0.5f}, {0, 0}, {0, 0});
    engine::RectTransform& button = MakeRect("Settings", hud.object(), {1, 1}, {1, 1}, {0, 0}, {140, 140});
    engine::RectTransform& zone = MakeRect("Joystick", hud.object(), {0, 0}, {0.5f, 0.5f}, {0, 0}, {0, 0});
    engine::RectTransform& ring = MakeRect("Ring", zone.object(), {0.5f, 0.5f}, {0.5f, 0.5f}, {0, 0}, {300, 300});
    engine::RectTransform& backdrop = MakeRect("Backdrop", canvas.object(), {0, 0}, {0.5f, 0.5f}, {0, 0}, {0, 0});
    engine::Joystick* stick = nullptr;
};

TEST(UiSafeArea, TheHudAndTheJoystickZoneKeepClearOfTheInsets) {
    SafeAreaFixture ui;
    ui.Frames(1);
    ExpectRectNear(ui.button.screenRect(), {470, 890, 540, 960});  // no insets: the corner itself
    ExpectRectNear(ui.zone.screenRect(), {0, 0, 540, 691.2f});

    // A notch of 60 px at the top, a home bar of 40 px, rounded corners 20 and 10 px at the sides.
    engine::Screen::SetSafeAreaInsets({.left = 20, .top = 60, .right = 10, .bottom = 40});
    ui.Frames(1);
    ExpectRectNear(ui.hud.screenRect(), {20, 40, 530, 900});
    ExpectRectNear(ui.button.screenRect(), {460, 830, 530, 900});
    ExpectRectNear(ui.zone.screenRect(), {20, 40, 530, 40 + 860 * 0.72f});
    ExpectRectNear(ui.backdrop.screenRect(), {0, 0, 540, 960});  // backdrops still reach the edges

    // The zone moved with the HUD: a press on the home bar does not start the stick.
    ui.Pointer(true, {270, 20});
    EXPECT_FALSE(ui.stick->IsHeld());
    ui.Pointer(false, {270, 20});
    ui.Pointer(true, {270, 60});
    EXPECT_TRUE(ui.stick->IsHeld());
    ui.Pointer(false, {270, 60});

    // A safe element inside one already safe is not moved twice.
    ui.button.object().AddComponent<engine::SafeArea>();
    ui.Frames(1);
    ExpectRectNear(ui.button.screenRect(), {460, 830, 530, 900});

    engine::Screen::SetSafeAreaInsets({.left = -5});  // nonsense from a platform reads as none
    EXPECT_EQ(engine::Screen::safeAreaInsets(), engine::ScreenInsets{});
}

TEST(UiSafeArea, InsetsWiderThanTheScreenLeaveALineNotANegativeRectangle) {
    SafeAreaFixture ui;
    engine::Screen::SetSafeAreaInsets({.left = 400, .top = 0, .right = 400, .bottom = 0});
    ui.Frames(1);
    const engine::UiRect hud = ui.hud.screenRect();
    EXPECT_NEAR(hud.width(), 0.f, 0.01f);
    EXPECT_NEAR(hud.xMin, 270.f, 0.01f);
}

}  // namespace
