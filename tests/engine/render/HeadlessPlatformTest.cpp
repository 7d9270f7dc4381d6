/*
 * Runs the platform that has no window or GL context: it sets the screen size, advances by a fixed
 * 1/60 s per poll, draws nothing and refuses screenshots with an error. Input and Screen are
 * static, so the first test restores the screen size at its end.
 */
#include <gtest/gtest.h>

#include "../../support/RuntimeFixture.h"
#include "engine/input/Input.h"
#include "engine/input/Screen.h"
#include "engine/platform/headless/HeadlessPlatform.h"
#include "engine/render/Renderer.h"

namespace {

TEST(HeadlessPlatformTest, FixedFramesNoDrawingAndAClearScreenshotRefusal) {
    RuntimeFixture runtime;
    auto platform = engine::Platform::Create(engine::PlatformKind::Headless);
    ASSERT_NE(platform, nullptr);
    std::string error;
    engine::PlatformConfig config;
    config.width = 390;
    config.height = 844;
    ASSERT_TRUE(platform->Init(config, error)) << error;
    EXPECT_EQ(engine::Screen::width(), 390);
    EXPECT_EQ(engine::Screen::height(), 844);
    EXPECT_FALSE(platform->draws());

    // Pressed before the poll, so the poll's new frame ends the "just pressed" state while the
    // button still counts as held.
    engine::Input::SetPointer(true, {1.f, 1.f});
    float dt = 0.f;
    ASSERT_TRUE(platform->PollEvents(dt));
    EXPECT_FLOAT_EQ(dt, 1.f / 60.f);
    EXPECT_FALSE(engine::Input::GetMouseButtonDown(0)) << "each poll starts a new input frame";
    EXPECT_TRUE(engine::Input::GetMouseButton(0));

    engine::Renderer::Render();  // no GL context: nothing happens
    EXPECT_FALSE(engine::Renderer::ready());
    EXPECT_FALSE(platform->SaveScreenshot("/tmp/x.png", error));
    EXPECT_NE(error.find("/tmp/x.png"), std::string::npos) << error;

    // The cast is valid because Create was asked for the headless kind. After the request
    // PollEvents returns false, which tells a main loop to stop.
    static_cast<engine::HeadlessPlatform&>(*platform).RequestClose();
    EXPECT_FALSE(platform->PollEvents(dt));
    engine::Screen::Set(540, 960);
}

TEST(HeadlessPlatformTest, RefusesAnEmptyScreen) {
    engine::HeadlessPlatform platform;
    std::string error;
    engine::PlatformConfig config;
    // Only the width is set; the height keeps its default, which is where the 960 in the message
    // comes from.
    config.width = 0;
    EXPECT_FALSE(platform.Init(config, error));
    EXPECT_NE(error.find("0x960"), std::string::npos) << error;
}

}  // namespace
