#include "UiTestUtil.h"

#include "engine/input/Screen.h"
#include "engine/ui/FpsOverlay.h"

namespace {

TEST(UiFpsOverlay, ShowsTheLastHalfSecondsRateAndWork) {
    UiFixture ui({540.f, 960.f});
    engine::FpsOverlay& overlay = engine::FpsOverlay::Create(ui.scene);
    EXPECT_EQ(overlay.label(), "-- fps");
    // Frames of 1/64 s (exact in binary): 32 of them fill the half-second window.
    for (int i = 0; i < 31; ++i) overlay.Record(1.0 / 64, 0.004);
    EXPECT_EQ(overlay.fps(), 0.f);  // not a full window yet
    overlay.Record(1.0 / 64, 0.004);
    EXPECT_FLOAT_EQ(overlay.fps(), 64.f);
    EXPECT_FLOAT_EQ(overlay.frameMs(), 4.f);
    EXPECT_EQ(overlay.label(), "64 fps 4.0 ms");

    // A stall of 0.75 s is one window by itself: the next figures show it, not an average of old ones.
    overlay.Record(0.75, 0.0125);
    EXPECT_NEAR(overlay.fps(), 1.333f, 1e-3f);
    EXPECT_EQ(overlay.label(), "1 fps 12.5 ms");
}

TEST(UiFpsOverlay, SitsInTheLowerLeftCornerInsideTheSafeAreaAndLetsTouchesThrough) {
    UiFixture ui({540.f, 960.f});
    engine::FpsOverlay::Create(ui.scene);
    engine::Screen::SetSafeAreaInsets({.left = 30, .bottom = 50});
    ui.Frames(1);
    engine::SceneObject* panel = engine::UiSystem::FindByName("FpsPanel");
    ASSERT_NE(panel, nullptr);
    const engine::UiRect at = panel->GetComponent<engine::RectTransform>()->screenRect();
    engine::Screen::SetSafeAreaInsets({});
    EXPECT_GT(at.xMin, 30.f);
    EXPECT_GT(at.yMin, 50.f);
    EXPECT_LT(at.xMax, 270.f);
    EXPECT_LT(at.yMax, 200.f);
    EXPECT_EQ(engine::UiSystem::Raycast(at.center()), nullptr);
}

}  // namespace
